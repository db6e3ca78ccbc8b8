#include "platform/os/error.h"

#include <cerrno>
#include <utility>

namespace os {
namespace {

constexpr std::pair<int, ErrorCode> kErrorOfErrno[] = {
    {0, kNoError},
    {ENOENT, kErrorFileNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {ELOOP, kErrorPathNotFound},
    {EMFILE, kErrorTooManyOpenFiles},
    {ENFILE, kErrorTooManyOpenFiles},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {EISDIR, kErrorAccessDenied},
    {EBADF, kErrorInvalidHandle},
    {ENOMEM, kErrorNotEnoughMemory},
    {EROFS, kErrorWriteProtect},
    {EBUSY, kErrorSharingViolation},
    {ETXTBSY, kErrorSharingViolation},
    {EINVAL, kErrorInvalidParameter},
    {ENOSPC, kErrorDiskFull},
    {EDQUOT, kErrorDiskFull},
    {EFBIG, kErrorDiskFull},
    {EEXIST, kErrorAlreadyExists},
    {ENAMETOOLONG, kErrorNameTooLong},
    {EIO, kErrorIoDevice},
};

constexpr std::pair<ErrorCode, const char*> kTexts[] = {
    {1, "この操作は実行できません。"},
    {kErrorFileNotFound, "指定されたファイルが見つかりません。"},
    {kErrorPathNotFound, "指定されたパスが見つかりません。"},
    {kErrorTooManyOpenFiles, "ファイルを開くことができません。"},
    {kErrorAccessDenied, "アクセスが拒否されました。"},
    {kErrorInvalidHandle, "ファイルが開かれていません。"},
    {7, "データを記録できませんでした。"},
    {kErrorNotEnoughMemory, "メモリが不足しています。"},
    {kErrorWriteProtect, "このディスクは書き込み禁止になっています。"},
    {kErrorReadFault, "ファイルの読み書きに失敗しました。"},
    {kErrorGeneralFailure, "システムでエラーが発生しました。"},
    {kErrorSharingViolation, "ファイルは別のプログラムで使用中です。"},
    {kErrorInvalidParameter, "パラメーターが間違っています。"},
    {kErrorDiskFull, "ディスクに十分な空き領域がありません。"},
    {kErrorAlreadyExists, "同じ名前のファイルが既に存在します。"},
    {kErrorNameTooLong, "ファイル名が長すぎます。"},
    {kErrorFileTooLarge, "ファイルが大きすぎます。"},
    {kErrorIoDevice, "ディスクの入出力エラーが発生しました。"},
};

}  // namespace

ErrorCode ErrorFromErrno(int number) {
  for (const auto& [known, error] : kErrorOfErrno) {
    if (known == number) return error;
  }
  return kErrorGeneralFailure;
}

std::string SystemErrorText(ErrorCode error) {
  for (const auto& [known, text] : kTexts) {
    if (known == error) return text;
  }
  return {};
}

}  // namespace os
