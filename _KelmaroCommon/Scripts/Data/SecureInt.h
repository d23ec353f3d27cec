#pragma once

#include <string>

namespace Kelmaro::Common {

/// An integer that is kept in memory only masked by a key of its own, so that a memory search does not find it.
class SecureInt {
public:
    SecureInt() : SecureInt(0) {}
    explicit SecureInt(int value);

    int Value() const { return _key ^ _secureValue; }
    void Value(int value) { _secureValue = value ^ _key; }

    operator int() const { return Value(); }
    std::string ToString() const { return std::to_string(Value()); }

private:
    int _key;
    int _secureValue = 0;
};

} // namespace Kelmaro::Common
