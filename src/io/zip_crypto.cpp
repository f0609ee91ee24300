/*
 * Runs a stream cipher on three 32-bit keys: the constructor stirs in the password, then each data
 * byte is XORed with Stream_Byte and fed to Update.
 */
#include "io/zip_crypto.h"

#include <zlib.h>

namespace {

uint32_t Crc_Byte(uint32_t crc, uint8_t byte)
{
    static const z_crc_t *table = get_crc_table();
    return uint32_t(table[(crc ^ byte) & 0xff]) ^ (crc >> 8);
}

} // namespace

Zip_Crypto::Zip_Crypto(const QByteArray &password) : keys_{0x12345678u, 0x23456789u, 0x34567890u}
{
    for (const char c : password)
        Update(uint8_t(c));
}

uint8_t Zip_Crypto::Stream_Byte() const
{
    const uint16_t temp = uint16_t(keys_[2] | 2);
    // Widened first, because the product of two 16-bit values can overflow a signed int.
    return uint8_t((uint32_t(temp) * (temp ^ 1u)) >> 8);
}

void Zip_Crypto::Update(uint8_t plain)
{
    keys_[0] = Crc_Byte(keys_[0], plain);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1u;
    keys_[2] = Crc_Byte(keys_[2], uint8_t(keys_[1] >> 24));
}

void Zip_Crypto::Decrypt(char *data, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        const uint8_t plain = uint8_t(data[i]) ^ Stream_Byte();
        // Both directions advance the keys with the plain byte, so they stay in step only if bytes
        // pass in order.
        Update(plain);
        data[i] = char(plain);
    }
}

void Zip_Crypto::Encrypt(char *data, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        const uint8_t plain = uint8_t(data[i]);
        data[i] = char(plain ^ Stream_Byte());
        Update(plain);
    }
}
