#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A member call of a control that fails carries the run-time error number its callers test for
// (9 subscript out of range, 52 bad file name, 382/387 read-only property, ...).
class Call_Error : public std::runtime_error {
public:
    explicit Call_Error(int number)
        : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}
    int number() const noexcept { return number_; }

private:
    int number_;
};

inline constexpr int Error_Subscript = 9;
inline constexpr int Error_Bad_File_Name = 52;
inline constexpr int Error_File_Not_Found = 53;
inline constexpr int Error_Disk_Full = 61;
inline constexpr int Error_Permission_Denied = 70;
inline constexpr int Error_Path_Access = 75;
inline constexpr int Error_Read_Only_Runtime = 382;
inline constexpr int Error_Read_Only_Design = 387;

} // namespace platform
