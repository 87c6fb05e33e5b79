#pragma once

namespace pelio {

/// Which defaults a new annotation starts from: the built-in ones or the user's.
class AnnotationAttributesDefaultTypeEnum
{
public:
    enum Enum
    {
        NORMAL = 0,
        USER = 1
    };
};

} // namespace pelio
