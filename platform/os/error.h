#pragma once

#include <cstdint>
#include <string>

// System error numbers. They are the ones Windows uses, because they travel in result codes that
// callers and users already know.
namespace os {

using ErrorCode = uint32_t;

constexpr ErrorCode kNoError = 0;
constexpr ErrorCode kErrorFileNotFound = 2;
constexpr ErrorCode kErrorPathNotFound = 3;
constexpr ErrorCode kErrorTooManyOpenFiles = 4;
constexpr ErrorCode kErrorAccessDenied = 5;
constexpr ErrorCode kErrorInvalidHandle = 6;
constexpr ErrorCode kErrorNotEnoughMemory = 8;
constexpr ErrorCode kErrorWriteProtect = 19;
constexpr ErrorCode kErrorReadFault = 30;
constexpr ErrorCode kErrorGeneralFailure = 31;
constexpr ErrorCode kErrorSharingViolation = 32;
constexpr ErrorCode kErrorInvalidParameter = 87;
constexpr ErrorCode kErrorDiskFull = 112;
constexpr ErrorCode kErrorAlreadyExists = 183;
constexpr ErrorCode kErrorNameTooLong = 206;
constexpr ErrorCode kErrorFileTooLarge = 223;
constexpr ErrorCode kErrorIoDevice = 1117;

ErrorCode ErrorFromErrno(int number);

// The Japanese message of an error number; empty when there is none.
std::string SystemErrorText(ErrorCode error);

}  // namespace os
