#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CiftiSeriesMap.h"
#include "CiftiXML.h"

namespace pelio {
namespace cifti_file_test {

/// A matrix whose dimensions are plain series of the given lengths (dimension 0 first).
inline CiftiXML seriesXML(const std::vector<int64_t>& lengths)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(static_cast<int>(lengths.size()));
    for (size_t i = 0; i < lengths.size(); ++i) {
        xml.setMap(static_cast<int>(i), CiftiSeriesMap(lengths[i], 0.0f, 1.0f, CiftiSeriesMap::SECOND));
    }
    return xml;
}

/// Value of row r, column c in the fixtures: distinct everywhere and exact in float.
inline float cell(const int64_t r, const int64_t c)
{
    return static_cast<float>(r * 100 + c) + 0.25f;
}

inline std::vector<float> rowValues(const int64_t r, const int64_t numCols)
{
    std::vector<float> v(static_cast<size_t>(numCols));
    for (int64_t c = 0; c < numCols; ++c) {
        v[static_cast<size_t>(c)] = cell(r, c);
    }
    return v;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return f.readAll();
}

template <typename T> T valueAt(const QByteArray& bytes, const int64_t offset)
{
    T v;
    std::memcpy(&v, bytes.constData() + offset, sizeof(T));
    return v;
}

/// A private folder whose path holds no dot, so name-ending checks see only the file's own dots.
inline QString dotFreeTempPath()
{
    return QDir::tempPath() + "/ciftifileXXXXXX";
}

} // namespace cifti_file_test
} // namespace pelio
