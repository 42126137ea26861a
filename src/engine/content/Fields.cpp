/*
 * Runs reading, cloning and writing over a list of field addresses paired with the operations of
 * their types. The addresses point into the described object, so it must outlive the list and stay
 * in place.
 */
#include "engine/content/Fields.h"

namespace Engine {

void Fields::Add(const char* name, void* value, const Type& type, bool required) {
    if (fields.empty()) fields.reserve(16);
    fields.push_back({name, value, &type, required});
}

void Fields::Read(const Node& node) const {
    Record record(node);
    Read(record);
    record.RefuseRemaining();
}

void Fields::Read(Record& record) const {
    for (const Field& field : fields) {
        if (!field.name) continue;
        // A partial node changes a value that already exists, so even required fields may be
        // missing from it.
        if (field.required && !record.Whole().partial) {
            field.type->read(field.value, record.Require(field.name));
        } else if (const auto node = record.Take(field.name)) {
            field.type->read(field.value, *node);
        }
    }
}

void Fields::CloneFrom(const Fields& original, const Cloning& cloning) const {
    // Fields are matched by position, so both objects must list the same fields in the same order.
    // Carried ones are included.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].type->clone(fields[i].value, original.fields.at(i).value, cloning);
    }
}

std::string Fields::ToJson() const {
    std::vector<std::string> members;
    for (const Field& field : fields) {
        if (field.name) members.push_back(Codecs::Quoted(field.name) + ": " + field.type->write(field.value));
    }
    return Codecs::Joined(members, '{', '}');
}

} // namespace Engine
