/*
 * Maps an errno value to a message from the edition's document texts, falling back to the general
 * system-error text filled with strerror.
 */
#include "engine/document/system_reason.h"

#include <cerrno>
#include <cstring>

#include "engine/document/document_format.h"

namespace zenkora {

std::string tizimSababi(int err, bool writing, Edition edition) {
    const DocumentTexts& t = texts(edition).document;
    switch (err) {
        case EACCES:
        case EPERM:
            // EPERM shares the permission words with EACCES; this is the only case that depends on
            // `writing`.
            return writing ? t.yozishgaRuxsatYoq : t.uqishgaRuxsatYoq;
        case EROFS:
            return t.diskFaqatOqish;
        case ENOSPC:
        case EDQUOT:
            return t.diskdaJoyYoq;
        case ENOENT:
        case ENOTDIR:
            return t.topilmadi;
        case EISDIR:
            return t.papkaBor;
        case EFBIG:
            return t.diskUchunKatta;
        default:
            // Any errno not listed above lands here.
            return xabarTuzish(t.tizimXatosi, std::strerror(err));
    }
}

}  // namespace zenkora
