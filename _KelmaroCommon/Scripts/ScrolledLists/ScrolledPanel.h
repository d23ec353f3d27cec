#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro {

/// Marks the content of a scrolled list's scroll view: the parent of the element template and of every element.
class ScrolledPanel final : public Behaviour {};

} // namespace Kelmaro
