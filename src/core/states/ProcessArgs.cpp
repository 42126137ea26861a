/*
 * Gathers a success flag and message lines, and saves and loads both in the same order.
 */
#include "core/states/ProcessArgs.h"

#include "core/serialization/Binary.h"

namespace Core {

ProcessArgs& ProcessArgs::Fail(std::string_view text) {
    success = false;
    return AddMessage(text);
}

ProcessArgs& ProcessArgs::AddMessage(std::string_view text) {
    // Adding "a", "" and "b" gives two lines, with no blank one between them.
    if (!text.empty() && !message.empty()) message += '\n';
    message += text;
    return *this;
}

void ProcessArgs::SaveBinary(BinaryWriter& writer) const {
    writer.Write(success, message);
}

void ProcessArgs::LoadBinary(BinaryReader& reader) {
    reader.Read(success, message);
}

} // namespace Core
