#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Fields;
class GameObject;

/// The operations that a behaviour offers by name, to messages, animation events and callbacks wired in content:
///
///     void Door::DescribeOperations(Operations& operations) {
///         operations.Add("Open", [this] { Open(); });
///     }
class Operations {
public:
    template <class F>
    void Add(std::string_view name, F&& operation) {
        if (name == _wanted) {
            _found = true;
            if (_run) {
                operation();
            }
        }
    }

private:
    friend class Behaviour;
    Operations(std::string_view wanted, bool run) : _wanted(wanted), _run(run) {}

    std::string_view _wanted;
    bool _run;
    bool _found = false;
};

/// A call wired in content: `{"target": "#Door", "operation": "Open"}`. It reaches an inactive target too.
struct WiredCall {
    Ref<GameObject> target;
    std::string operation;

    void Describe(Fields& fields);
    void Validate();
    void Invoke() const;
};

/// Makes the calls in order.
void InvokeAll(const std::vector<WiredCall>& calls);

} // namespace Engine
