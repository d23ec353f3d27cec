/*
 * Checks the encryption helpers from the bottom up: published vectors pin the primitives,
 * SimpleAES is compared with those primitives and with the openssl command, and the record
 * scrambling of Util is undone layer by layer. Plain Cipher tests pass in all they need, while
 * CipherTest can load a scene whose container installs default key material. Calls that leave out
 * the password, salt or vector fail before that scene is loaded and again after Boot. Bad input
 * has to end in an Error or, when a record can't be read, in an empty optional.
 */
#include "Engine/Core/Error.h"
#include "Tests/Engine/Entities/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/Utils/CipherPrimitives.h"
#include "_KelmaroCommon/Scripts/Utils/CipherSettings.h"
#include "_KelmaroCommon/Scripts/Utils/SimpleAES.h"
#include "_KelmaroCommon/Scripts/Utils/Util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

using namespace Engine;
using namespace Kelmaro::Common;
using testing::HasSubstr;
using testing::Not;

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawnp below so
// that the child gets the same environment.
extern char** environ;

namespace {

// Reads two digits at a time. The bound at + 1 < hex.size() leaves out a single last digit, so
// "c3a" gives one byte, and empty text gives none.
std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string Hex(std::span<const uint8_t> bytes) {
    return Cipher::ToHex(bytes);
}

std::string Hex(std::string_view text) {
    return Cipher::ToHex(Cipher::BytesOf(text));
}

/// A saved record as a feature might keep it scrambled.
struct Progress {
    std::string name;
    int coins = 0;
    std::vector<int> levels;

    // Names each member for writing and reading alike. One left out here would come back from a
    // round trip with its default value.
    void Describe(Fields& fields) {
        fields.Add("name", name);
        fields.Add("coins", coins);
        fields.Add("levels", levels);
    }
};

/// The key material of the tests, as a project's settings file would hold it.
constexpr std::string_view Password = "Hopper#42";
constexpr std::string_view Salt = "frogsalt";
// Sixteen bytes, one AES block, which is the length CBC needs for its initial vector.
constexpr std::string_view Vector = "0123456789abcdef";
// The two escapes are the UTF-8 form of é, so the text has four bytes but only three 16-bit codes.
// A mix-up of bytes and codes would therefore show in the record test.
constexpr std::string_view Mixing = "k\xC3\xA9y";

class CipherTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterCommonTypes(types); }

    /// Loads a scene whose container installs the settings, as a project would put them in force.
    void InstallSettings() {
        // The values go into the JSON as they stand, so none of them may contain a quote or a
        // backslash. The file has to be written before LoadScene, whose container names it as an
        // installer.
        content.Write("Config/Cipher.json", fmt::format(R"({{"type": "CipherSettings", "password": "{}",
            "salt": "{}", "initVector": "{}", "mixingText": "{}"}})",
                                                        Password, Salt, Vector, Mixing));
        LoadScene(
            R"([{"name": "Installers", "components": {"SceneContainer": {"installers": ["Config/Cipher.json"]}}}])");
    }
};

TEST(Cipher, PrimitivesAgreeWithPublishedVectors) {
    // Base64, RFC 4648 section 10.
    for (const auto& [plain, encoded] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"", ""},
                                                                    {"f", "Zg=="},
                                                                    {"fo", "Zm8="},
                                                                    {"foo", "Zm9v"},
                                                                    {"foob", "Zm9vYg=="},
                                                                    {"fooba", "Zm9vYmE="},
                                                                    {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Cipher::Base64Encode(Cipher::BytesOf(plain)), encoded);
        const std::vector<uint8_t> decoded = Cipher::Base64Decode(encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain) << encoded;
    }

    // MD5, RFC 1321 appendix A.5.
    EXPECT_EQ(Util::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Util::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Util::Md5Sum("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");

    // PBKDF2 with HMAC-SHA1: RFC 6070, and RFC 3962 for a 32-byte key as SimpleAES derives it.
    const auto derive = [](std::string_view password, std::string_view salt, int iterations, size_t length) {
        return Hex(Cipher::DeriveKey(Cipher::BytesOf(password), Cipher::BytesOf(salt), iterations, length));
    };
    // HMAC-SHA1 gives 20 bytes a round, so a length of 20 takes one block of output. The lengths
    // 25 and 32 further down need a second block, of which 5 and 12 bytes are kept.
    EXPECT_EQ(derive("password", "salt", 1, 20), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
    EXPECT_EQ(derive("password", "salt", 4096, 20), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
    EXPECT_EQ(derive("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25),
              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    EXPECT_EQ(derive("password", "ATHENA.MIT.EDUraeburn", 1200, 32),
              "5c08eb61fdf71e4e4ec3cf6ba1f5512ba7e52ddbc5e5142f708a31e2e62b1e13");

    // AES-256 in CBC mode, NIST SP 800-38A F.2.5; the padding adds one block after the four.
    const std::vector<uint8_t> key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::vector<uint8_t> vector = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::vector<uint8_t> plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                               "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::vector<uint8_t> cipher = Cipher::AesEncrypt(key, vector, plain);
    ASSERT_EQ(cipher.size(), 80u);
    // The published cipher text has no padding, so only the first 64 of the 80 bytes can be
    // compared with it. The padding block is covered by the decryption that follows.
    EXPECT_EQ(Hex(std::span(cipher).first(64)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                                "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(Cipher::AesDecrypt(key, vector, cipher), plain);
}

TEST(Cipher, BadInputIsAnErrorNeverGarbage) {
    // The texts have a length that is no multiple of four, a sign outside the alphabet, too much
    // padding, padding ahead of data, and white space. The primitive refuses a space, and reading
    // one as a plus sign is left to SimpleAES::Decrypt.
    for (const std::string_view text : {"Zg=", "Zm9v!A==", "Z===", "=Zm9", "Zm=v", "Zm9v\nZg==", "Zm 9"}) {
        EXPECT_THROW(Cipher::Base64Decode(text), Error) << text;
    }
    const std::vector<uint8_t> key(32, 7);
    const std::vector<uint8_t> vector(16, 1);
    EXPECT_THROW(Cipher::AesEncrypt(std::span(key).first(16), vector, {}), Error) << "a 128-bit key";
    EXPECT_THROW(Cipher::AesEncrypt(key, std::span(vector).first(8), {}), Error);
    const std::vector<uint8_t> cipher = Cipher::AesEncrypt(key, vector, Cipher::BytesOf("some text"));
    // Padding adds at least one byte, so a whole cipher text has one block or more and a multiple
    // of 16 bytes. Neither nothing nor 15 bytes can be one.
    EXPECT_THROW(Cipher::AesDecrypt(key, vector, {}), Error);
    EXPECT_THROW(Cipher::AesDecrypt(key, vector, std::span(cipher).first(15)), Error);
    std::vector<uint8_t> otherKey = key;
    // One changed bit in the key makes the decrypted block unrelated to the text, and the padding
    // is what gives it away. Key, vector and text are fixed, so the outcome is the same on each
    // run.
    otherKey[0] ^= 1;
    EXPECT_THROW(Cipher::AesDecrypt(otherKey, vector, cipher), Error) << "the padding comes out wrong";
}

TEST(Cipher, SimpleAESRoundTripsAndMatchesItsParts) {
    for (const std::string_view text : {"", "x", "exactly sixteen!", "Grüße, Привет, 日本語 🐸 and a longer tail"}) {
        SCOPED_TRACE(text);
        const std::string cipherText = SimpleAES::Encrypt(text, Password, Salt, Vector);
        EXPECT_EQ(SimpleAES::Decrypt(cipherText, Password, Salt, Vector), text);
        // The 1000 rounds and the 32-byte key are part of the format: with other values in
        // SimpleAES, cipher texts made earlier would no longer decrypt.
        const std::vector<uint8_t> key = Cipher::DeriveKey(Cipher::BytesOf(Password), Cipher::BytesOf(Salt), 1000, 32);
        EXPECT_EQ(cipherText,
                  Cipher::Base64Encode(Cipher::AesEncrypt(key, Cipher::BytesOf(Vector), Cipher::BytesOf(text))));
        EXPECT_EQ(cipherText.size() % 4, 0u);
        // The padding fills up the last block or adds a whole one: empty text gives 16 bytes, one
        // byte also 16, and a text of exactly 16 gives 32. The size counts UTF-8 bytes, not
        // characters.
        EXPECT_EQ(Cipher::Base64Decode(cipherText).size(), (text.size() / 16 + 1) * 16);
    }
    const std::string cipherText = SimpleAES::Encrypt("a+b", Password, Salt, Vector);
    std::string spaced = cipherText;
    std::ranges::replace(spaced, '+', ' ');
    EXPECT_EQ(SimpleAES::Decrypt(spaced, Password, Salt, Vector), "a+b") << "spaces stand for plus signs";
    // The explicit length 6 keeps the two zero bytes, which a plain C string would lose. Decrypt
    // drops zeros at the end, so a text that ends in them comes back shorter.
    EXPECT_EQ(SimpleAES::Decrypt(SimpleAES::Encrypt(std::string("tail\0\0", 6), Password, Salt, Vector), Password, Salt,
                                 Vector),
              "tail");
    EXPECT_THROW(SimpleAES::Decrypt(cipherText, "wrong", Salt, Vector), Error);
    EXPECT_THROW(SimpleAES::Decrypt("not base64!", Password, Salt, Vector), Error);
    EXPECT_THROW(SimpleAES::Encrypt("x", Password, Salt, "short vector"), Error);
}

/// `openssl enc` derives the key with PBKDF2 from the same password and salt and takes the vector as given.
TEST_F(CipherTest, AgreesWithTheOpensslCommand) {
    if (std::system("command -v openssl > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "The openssl command is not installed (Debian package openssl), so there is nothing to compare "
                        "with.";
    }
    const auto run = [&](std::vector<std::string> arguments) {
        // These options repeat what SimpleAES does: PBKDF2 with SHA-1, 1000 rounds, AES-256 in CBC
        // mode. openssl takes the salt and the vector as hex, and -a with -A gives Base64 on a
        // single line, as Base64Encode does.
        arguments.insert(arguments.begin(),
                         {"openssl", "enc", "-aes-256-cbc", "-pbkdf2", "-iter", "1000", "-md", "sha1", "-S", Hex(Salt),
                          "-iv", Hex(Vector), "-pass", "file:" + (data.path() / "password").string(), "-a", "-A"});
        std::vector<char*> argv;
        // The pointers lead into the strings of arguments, so that vector must not change until
        // the child is started. The null pointer added after the loop ends the list for
        // posix_spawnp.
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is the child's standard error, so messages from openssl stay out of the
        // test output.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, "openssl", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // The order of the conditions matters: child holds a process id only if the spawn returned
        // 0, and status has an exit code only if the child exited by itself. waitpid also makes
        // sure the output file is complete before it is read.
        return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    // openssl takes the first line of the file as the password, so the line break is not part of
    // it.
    data.Write("password", std::string(Password) + "\n");
    for (const std::string_view text : {"", "Plonky Hopper", "Grüße, Привет, 日本語 🐸, thirty-two bytes and more"}) {
        SCOPED_TRACE(text);
        data.Write("plain", text);
        ASSERT_TRUE(run({"-in", (data.path() / "plain").string(), "-out", (data.path() / "theirs").string()}));
        const std::string mine = SimpleAES::Encrypt(text, Password, Salt, Vector);
        // With salt and vector given, nothing in the encryption is random, so the two cipher texts
        // have to be equal to the last character.
        EXPECT_EQ(data.Read("theirs"), mine);

        data.Write("mine", mine);
        ASSERT_TRUE(run({"-d", "-in", (data.path() / "mine").string(), "-out", (data.path() / "back").string()}));
        EXPECT_EQ(data.Read("back"), text);
    }
}

TEST_F(CipherTest, DefaultsAreSettingsAndUnsetOnesAreClearErrors) {
    // No settings are installed yet. The exception is caught by hand because its message has to
    // name the setting that is missing.
    try {
        SimpleAES::Encrypt("text");
        ADD_FAILURE() << "encrypted without a password";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("password"));
    }
    EXPECT_THROW(SimpleAES::Encrypt("text", Password, "", Vector), Error) << "an empty salt stands for the default";
    EXPECT_THROW(Util::SerializeAndEncrypt(Progress{}, u"key"), Error);
    EXPECT_THROW(Util::DeserializeAndDecrypt<Progress>(u"data", u"key"), Error) << "a missing setting is no bad data";

    InstallSettings();
    const std::string cipherText = SimpleAES::Encrypt("Grüße");
    EXPECT_EQ(cipherText, SimpleAES::Encrypt("Grüße", Password, Salt, Vector));
    // An empty salt or vector again stands for the default, which now exists, so the call that
    // failed before the installation gives the same text as the full one.
    EXPECT_EQ(SimpleAES::Encrypt("Grüße", Password, "", ""), cipherText);
    EXPECT_EQ(SimpleAES::Decrypt(cipherText), "Grüße");
    const std::vector<uint8_t> bytes = SimpleAES::EncryptToBytes("Grüße", Password, Salt, Vector);
    EXPECT_EQ(SimpleAES::Decrypt(bytes, Password, Salt, Vector), "Grüße");

    Boot();
    EXPECT_THROW(SimpleAES::Decrypt(cipherText), Error) << "settings last as long as their application";
    // An error that quoted its settings could carry them into the log, so each line is searched
    // for the three values.
    for (const std::string& line : logged) {
        for (const std::string_view secret : {Password, Salt, Vector}) {
            EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
}

TEST_F(CipherTest, ASettingsFileWithAVectorOfTheWrongLengthIsRefused) {
    content.Write("Config/Bad.json", R"({"type": "CipherSettings", "initVector": "fifteen-secret!"})");
    try {
        LoadScene(R"([{"name": "Installers", "components": {"SceneContainer": {"installers": ["Config/Bad.json"]}}}])",
                  "Bad");
        ADD_FAILURE() << "a 15-byte vector was taken";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("initVector"));
        // The message has to name the field that is wrong without repeating its value.
        EXPECT_THAT(error.what(), Not(HasSubstr("fifteen-secret!")));
    }
    // Takes whatever the refused load has logged, which this test expects but does not judge.
    TakeErrors();
}

TEST(Cipher, TheScramblerWorksOnSixteenBitCodes) {
    const std::u16string text = u"Grüße, Привет, 日本語 🐸";
    const std::u16string key = u"ключ";
    const std::u16string scrambled = Util::XOREncryptOrDecrypt(text, key);
    ASSERT_EQ(scrambled.size(), text.size()) << "one code for each code, surrogates included";
    EXPECT_EQ(scrambled[0], char16_t(u'G' ^ u'к'));
    // The key has four codes, so the code at index 4 meets the first one of the key again.
    EXPECT_EQ(scrambled[4], char16_t(u'e' ^ u'к')) << "the key repeats";
    // XOR with the same key undoes itself, which is why one function both scrambles and restores.
    EXPECT_EQ(Util::XOREncryptOrDecrypt(scrambled, key), text);
    EXPECT_THROW(Util::XOREncryptOrDecrypt(text, u""), Error);

    EXPECT_EQ(Util::FromBytes(Util::ToBytes(text)), text);
    // The frog is two codes, a surrogate pair, but one UTF-8 sequence of four bytes. ToBytes has
    // to join the pair, so three codes give six bytes here.
    EXPECT_EQ(Util::ToBytes(u"é🐸"), FromHex("c3a9f09f90b8"));
    EXPECT_THROW(Util::ToBytes(std::u16string(1, char16_t(0xD83D))), Error) << "a lone surrogate";
    // In order: a sequence cut short, a slash written in two bytes instead of one, an encoded
    // surrogate, a code point just past U+10FFFF, and a continuation byte with no lead.
    for (const std::string_view bad : {"c3", "c0af", "eda080", "f4908080", "80"}) {
        EXPECT_THROW(Util::FromBytes(FromHex(bad)), Error) << bad;
    }
}

TEST_F(CipherTest, RecordsAreScrambledUnderTheMixedKey) {
    InstallSettings();
    const Progress progress{"Фрогги", 1250, {1, 2, 3}};
    const std::u16string data = Util::SerializeAndEncrypt(progress, u"player-7");

    // The caller's key is first mixed with the text from the settings, whose three codes repeat
    // over the eight of "player-7". The result, not the caller's key, scrambles the JSON, so other
    // mixing text makes existing records unreadable.
    const std::u16string recordKey = Util::XOREncryptOrDecrypt(u"player-7", Util::FromBytes(Cipher::BytesOf(Mixing)));
    const std::vector<uint8_t> json = Util::ToBytes(Util::XOREncryptOrDecrypt(data, recordKey));
    EXPECT_EQ(std::string(json.begin(), json.end()), *ObjectJson::Write(progress));

    const std::optional<Progress> back = Util::DeserializeAndDecrypt<Progress>(data, u"player-7");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Фрогги");
    EXPECT_EQ(back->coins, 1250);
    EXPECT_EQ(back->levels, (std::vector{1, 2, 3}));

    // Reading with no data, no key or the wrong key gives an empty optional, whereas writing under
    // an empty key throws. "player-8" differs from the right key in its last code only, so every
    // eighth code of the JSON comes out wrong.
    EXPECT_FALSE(Util::DeserializeAndDecrypt<Progress>(u"", u"player-7"));
    EXPECT_FALSE(Util::DeserializeAndDecrypt<Progress>(data, u""));
    EXPECT_FALSE(Util::DeserializeAndDecrypt<Progress>(data, u"player-8"));
    EXPECT_THROW(Util::SerializeAndEncrypt(progress, u""), Error);
}

TEST(Util, ToCharArrayWritesDigitsWithoutAllocating) {
    std::array<char, 12> buffer{};
    for (const auto& [value, digits] : std::vector<std::pair<uint32_t, std::string_view>>{
             {0, "0"}, {7, "7"}, {10, "10"}, {1000000, "1000000"}, {4294967295u, "4294967295"}}) {
        // The buffer starts full of x, so the zeros found behind the digits were written by the
        // call.
        buffer.fill('x');
        int count = 0;
        {
            // The count covers the life of this object, so the inner block closes before the
            // checks on the text begin.
            const EntitiesTest::AllocationScope allocations;
            count = Util::ToCharArray(value, buffer);
            EXPECT_EQ(allocations.count(), 0);
        }
        EXPECT_EQ(std::string_view(buffer.data(), static_cast<size_t>(count)), digits);
        EXPECT_TRUE(std::all_of(buffer.begin() + count, buffer.end(), [](char c) { return c == '\0'; }))
            << "the rest is cleared";
    }
    // Even the single digit 1 is refused for nine characters, so the size of the buffer is judged
    // by itself and not by the value. The largest value above takes ten digits.
    std::array<char, 9> small{};
    EXPECT_THROW(Util::ToCharArray(1, small), Error);
}

} // namespace
