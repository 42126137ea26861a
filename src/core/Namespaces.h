#pragma once

// Each layer uses the names of the layers below it without qualifying them.

namespace Engine {}

namespace Core {
using namespace Engine;
}

namespace Project {
using namespace Core;
}
