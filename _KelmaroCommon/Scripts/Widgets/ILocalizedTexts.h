#pragma once

#include <string>
#include <string_view>

namespace Kelmaro::Common {

/// Looks up the text of a localization code in the language in force.
class ILocalizedTexts {
public:
    virtual ~ILocalizedTexts() = default;
    /// The code itself when there is no text for it.
    virtual std::string Get(std::string_view code) = 0;
};

} // namespace Kelmaro::Common
