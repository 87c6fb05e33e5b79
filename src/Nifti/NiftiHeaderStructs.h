#pragma once

#include <cstddef>
#include <cstdint>

namespace pelio {

#pragma pack(push, 1)

/// The 348-byte NIfTI-1 header record, byte for byte as on disk.
struct nifti_1_header
{
    int32_t sizeof_hdr;
    char data_type[10];
    char db_name[18];
    int32_t extents;
    int16_t session_error;
    char regular;
    char dim_info;
    int16_t dim[8];
    float intent_p1;
    float intent_p2;
    float intent_p3;
    int16_t intent_code;
    int16_t datatype;
    int16_t bitpix;
    int16_t slice_start;
    float pixdim[8];
    float vox_offset;
    float scl_slope;
    float scl_inter;
    int16_t slice_end;
    char slice_code;
    char xyzt_units;
    float cal_max;
    float cal_min;
    float slice_duration;
    float toffset;
    int32_t glmax;
    int32_t glmin;
    char descrip[80];
    char aux_file[24];
    int16_t qform_code;
    int16_t sform_code;
    float quatern_b;
    float quatern_c;
    float quatern_d;
    float qoffset_x;
    float qoffset_y;
    float qoffset_z;
    float srow_x[4];
    float srow_y[4];
    float srow_z[4];
    char intent_name[16];
    char magic[4];
};

/// The 540-byte NIfTI-2 header record, byte for byte as on disk.
struct nifti_2_header
{
    int32_t sizeof_hdr;
    char magic[8];
    int16_t datatype;
    int16_t bitpix;
    int64_t dim[8];
    double intent_p1;
    double intent_p2;
    double intent_p3;
    double pixdim[8];
    int64_t vox_offset;
    double scl_slope;
    double scl_inter;
    double cal_max;
    double cal_min;
    double slice_duration;
    double toffset;
    int64_t slice_start;
    int64_t slice_end;
    char descrip[80];
    char aux_file[24];
    int32_t qform_code;
    int32_t sform_code;
    double quatern_b;
    double quatern_c;
    double quatern_d;
    double qoffset_x;
    double qoffset_y;
    double qoffset_z;
    double srow_x[4];
    double srow_y[4];
    double srow_z[4];
    int32_t slice_code;
    int32_t xyzt_units;
    int32_t intent_code;
    char intent_name[16];
    char dim_info;
    char unused_str[15];
};

#pragma pack(pop)

static_assert(sizeof(nifti_1_header) == 348, "NIfTI-1 header must be 348 bytes");
static_assert(offsetof(nifti_1_header, dim) == 40, "NIfTI-1 layout");
static_assert(offsetof(nifti_1_header, vox_offset) == 108, "NIfTI-1 layout");
static_assert(offsetof(nifti_1_header, glmax) == 140, "NIfTI-1 layout");
static_assert(offsetof(nifti_1_header, magic) == 344, "NIfTI-1 layout");
static_assert(sizeof(nifti_2_header) == 540, "NIfTI-2 header must be 540 bytes");
static_assert(offsetof(nifti_2_header, vox_offset) == 168, "NIfTI-2 layout");
static_assert(offsetof(nifti_2_header, qform_code) == 344, "NIfTI-2 layout");
static_assert(offsetof(nifti_2_header, dim_info) == 524, "NIfTI-2 layout");

} // namespace pelio
