#pragma once

#include <unistd.h>

namespace Engine {

/// Owns an open file descriptor; false when the call that should have opened it failed.
class Descriptor {
public:
    explicit Descriptor(int value) : value(value) {}
    ~Descriptor() {
        if (value >= 0) close(value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return value >= 0; }
    int Get() const { return value; }

private:
    int value;
};

} // namespace Engine
