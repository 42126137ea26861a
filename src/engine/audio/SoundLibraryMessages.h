#pragma once

namespace Engine {

/// Holds back what the sound library below the mixer writes to standard error while the device opens. Without a sound
/// card it explains, line by line, a failure that the mixer's own reason already sums up; with one, what it said is
/// still told once the device is open.
class SoundLibraryMessages {
public:
    SoundLibraryMessages();
    SoundLibraryMessages(const SoundLibraryMessages&) = delete;
    SoundLibraryMessages& operator=(const SoundLibraryMessages&) = delete;
    /// Drops what is held unless `Tell` came first, and lets the library write for itself again.
    ~SoundLibraryMessages();

    /// Logs what the library said as warnings.
    void Tell();
};

} // namespace Engine
