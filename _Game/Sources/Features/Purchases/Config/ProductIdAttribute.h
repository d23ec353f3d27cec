#pragma once

#include <string>

namespace Kelmaro {

/// Marks a text field as a store product identifier, to be picked from the products of `IAPConfig`:
/// `fields.Add("iap", iap).Mark(ProductIdAttribute{"Product"});`
struct ProductIdAttribute {
    std::string label;
};

} // namespace Kelmaro
