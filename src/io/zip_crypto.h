#pragma once

#include <QtCore/QByteArray>
#include <cstdint>

// Traditional zip encryption ("ZipCrypto"), the protection of the projection
// archives. Our zip readers and writers apply it themselves on the raw entry
// data, because the system's minizip is built without it.
class Zip_Crypto {
public:
    static constexpr int Header_Bytes = 12;

    explicit Zip_Crypto(const QByteArray &password);
    void Decrypt(char *data, qsizetype length);
    void Encrypt(char *data, qsizetype length);

private:
    uint8_t Stream_Byte() const;
    void Update(uint8_t plain);
    uint32_t keys_[3];
};
