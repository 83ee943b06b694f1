#pragma once
// Run-time errors with the numbers of the original runtime, so that a message can show
// "Run-Time Error '13'" and its description exactly as users of the original know them.
// Plain C++ and header-only: the component library throws and catches these too.
#include <stdexcept>
#include <string>
#include <utility>

namespace vb {

// The numbers that this program raises or shows.
enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIo = 57,
    ErrFileExists = 58,
    ErrDiskFull = 61,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrObjectNotSet = 91,
    ErrInvalidPropertyValue = 380,
    ErrCantCreateObject = 429,
    ErrNoSuchMember = 438,
    ErrInvalidPicture = 481,
};

class VbError : public std::runtime_error {
  public:
    // The standard description of the number ("Overflow", "Type mismatch", ...).
    explicit VbError(int number);
    VbError(int number, std::string description);

    int number() const noexcept { return number_; }
    // UTF-8.
    const std::string& description() const noexcept { return description_; }

    // "" for a number that has no standard text here.
    static std::string standardDescription(int number);

  private:
    int number_;
    std::string description_;
};

inline VbError::VbError(int number) : VbError(number, standardDescription(number)) {}

inline VbError::VbError(int number, std::string description)
    : std::runtime_error(description.empty() ? "Run-time error " + std::to_string(number) : description),
      number_(number), description_(std::move(description)) {}

inline std::string VbError::standardDescription(int number) {
    switch (number) {
    case ErrInvalidCall:
        return "Invalid procedure call or argument";
    case ErrOverflow:
        return "Overflow";
    case ErrOutOfMemory:
        return "Out of memory";
    case ErrSubscript:
        return "Subscript out of range";
    case ErrDivisionByZero:
        return "Division by zero";
    case ErrTypeMismatch:
        return "Type mismatch";
    case ErrBadFileName:
        return "Bad file name or number";
    case ErrFileNotFound:
        return "File not found";
    case ErrFileAlreadyOpen:
        return "File already open";
    case ErrDeviceIo:
        return "Device I/O error";
    case ErrFileExists:
        return "File already exists";
    case ErrDiskFull:
        return "Disk full";
    case ErrPermissionDenied:
        return "Permission denied";
    case ErrPathFileAccess:
        return "Path/File access error";
    case ErrPathNotFound:
        return "Path not found";
    case ErrObjectNotSet:
        return "Object variable or With block variable not set";
    case ErrInvalidPropertyValue:
        return "Invalid property value";
    case ErrCantCreateObject:
        return "ActiveX component can't create object";
    case ErrNoSuchMember:
        return "Object doesn't support this property or method";
    case ErrInvalidPicture:
        return "Invalid picture";
    default:
        return {};
    }
}

} // namespace vb
