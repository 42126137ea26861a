#pragma once

namespace Engine {

class Record;
class SceneObject;

/// The "shape" shorthand: gives the object a mesh of that one shape.
void AddShape(SceneObject& object, Record& record);
/// The "bone" shorthand: the shapes on and under the object follow that bone.
void FollowBone(SceneObject& object, Record& record);
/// Moves the shapes of unnamed objects into the mesh of the nearest object above that has a name or can act, and
/// drops the objects that this leaves empty.
void MergeShapes(SceneObject& root);

} // namespace Engine
