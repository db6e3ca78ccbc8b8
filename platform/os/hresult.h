#pragma once

#include <cstdint>

// The result of a media operation: negative is a failure, anything else a success.
using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT MS_S_ENDOFSTREAM = 0x40003;
constexpr HRESULT VFW_S_NO_MORE_ITEMS = 0x40103;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool Failed(HRESULT result) { return result < 0; }

// The failure that carries a system error number (platform/os/error.h) in its low 16 bits.
constexpr HRESULT HresultFromError(uint32_t error) {
  return error == 0 ? S_OK : static_cast<HRESULT>(0x80070000 | (error & 0xFFFF));
}
