#pragma once

namespace pelio {

/// How a scene object holds its value; never written to files.
class SceneObjectContainerTypeEnum
{
public:
    enum Enum
    {
        ARRAY = 0,
        MAP = 1,
        SINGLE = 2
    };
};

} // namespace pelio
