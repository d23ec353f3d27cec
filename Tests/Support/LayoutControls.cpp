/*
 * Searches the list of controls an immediate layout has shown, by kind, caption or position after
 * a label. The pointers returned point into the caller's vector, so they last only until it
 * changes.
 */
#include "Tests/Support/LayoutControls.h"

#include <algorithm>

namespace LayoutControls {

std::vector<std::string> Captions(const std::vector<Control>& shown, Kind kind) {
    std::vector<std::string> captions;
    for (const Control& control : shown) {
        if (control.kind == kind) {
            captions.push_back(control.caption);
        }
    }
    return captions;
}

const Control* After(const std::vector<Control>& shown, std::string_view label, Kind kind, int nth) {
    const auto start = std::ranges::find_if(
        shown, [label](const Control& control) { return control.kind == Kind::Label && control.caption == label; });
    for (auto control = start; control != shown.end(); ++control) {
        // `nth` drops only on controls of the right kind: 1 skips the first match and returns the
        // second. Without the label the loop never starts.
        if (control != start && control->kind == kind && nth-- == 0) {
            return &*control;
        }
    }
    return nullptr;
}

const Control* ButtonNamed(const std::vector<Control>& shown, std::string_view caption) {
    const auto found = std::ranges::find_if(shown, [caption](const Control& control) {
        return control.kind == Kind::Button && control.caption == caption;
    });
    return found == shown.end() ? nullptr : &*found;
}

} // namespace LayoutControls
