#include "ReductionEnum.h"

using namespace pelio;

const ReductionEnum::Table& ReductionEnum::table()
{
    static const Table t = Table::counted(
        {
            {MAX, "MAX", "", {"the maximum value"}},
            {MIN, "MIN", "", {"the minimum value"}},
            {INDEXMAX, "INDEXMAX", "", {"the 1-based index of the maximum value"}},
            {INDEXMIN, "INDEXMIN", "", {"the 1-based index of the minimum value"}},
            {SUM, "SUM", "", {"add all values"}},
            {PRODUCT, "PRODUCT", "", {"multiply all values"}},
            {MEAN, "MEAN", "", {"the mean of the data"}},
            {STDEV, "STDEV", "", {"the standard deviation (N denominator)"}},
            {SAMPSTDEV, "SAMPSTDEV", "", {"the sample standard deviation (N-1 denominator)"}},
            {VARIANCE, "VARIANCE", "", {"the variance of the data"}},
            {TSNR, "TSNR", "", {"mean divided by sample standard deviation (N-1 denominator)"}},
            {COV, "COV", "", {"sample standard deviation (N-1 denominator) divided by mean"}},
            {L2NORM, "L2NORM", "", {"square root of sum of squares"}},
            {MEDIAN, "MEDIAN", "", {"the median of the data"}},
            {MODE, "MODE", "", {"the mode of the data"}},
            {COUNT_NONZERO, "COUNT_NONZERO", "", {"the number of nonzero elements in the data"}},
        },
        INVALID);
    return t;
}
