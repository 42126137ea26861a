/*
 * Puts clocks, an asset system and a started time system in place before each test, and lets tests
 * turn a record into bytes and back.
 */
#pragma once

#include "core/CoreTest.h"
#include "core/controllers/ECF.h"
#include "core/serialization/Binary.h"
#include "core/time/ServerTimeController.h"
#include "core/time/TimeCounter.h"
#include "core/time/TimeSystem.h"

namespace Testing {

/// The framework with an asset system and a session whose game time runs.
class TimeTest : public CoreTest {
protected:
    TimeTest() {
        const auto clocks = Engine::SceneObject::Create("Time");
        clocks->Add<Core::TimeCounter>();
        clocks->Add<Core::ServerTimeController>();
        StartAssetSystem();
        Core::ECF::CreateWithNewEntity<Core::TimeSystem>()->Initialize();
        Time().RunTime();
    }

    static Core::TimeSystem& Time() { return Core::TimeSystem::Session(); }

    template <class T>
    static Core::Bytes BytesOf(const T& record) {
        Core::BinaryWriter writer;
        writer.Write(record);
        return writer.Written();
    }

    template <class T>
    static T Reloaded(const T& record) {
        // The reader works on a temporary that lives until the whole expression ends, so the
        // record is fully read before its bytes are released.
        return Core::BinaryReader(BytesOf(record)).Read<T>();
    }
};

} // namespace Testing
