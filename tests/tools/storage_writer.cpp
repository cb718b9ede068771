// Rewrites one file atomically, over and over, with numbered values, telling
// its parent each value that is safely stored. The parent kills it at random
// moments and checks what is left on disk.
//
//   storage_writer <file> <count>
//
// Starts from the value in the file plus one (1 when there is none) and
// prints "<n>\n" after each completed write.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "StoragePayload.h"
#include "engine/storage/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: storage_writer <file> <count>\n");
        return 2;
    }
    const std::filesystem::path path = argv[1];
    const long count = std::strtol(argv[2], nullptr, 10);

    std::int64_t next = 1;
    const wg::ReadResult current = wg::AtomicFile::Read(path);
    if (current) {
        const auto value = wg::test::ParseStoragePayload(*current.text);
        if (!value) {
            std::fprintf(stderr, "storage_writer: %s holds no whole value\n", argv[1]);
            return 3;
        }
        next = *value + 1;
    } else if (!current.missing) {
        std::fprintf(stderr, "storage_writer: %s\n", current.error.c_str());
        return 3;
    }

    for (long i = 0; i < count; ++i, ++next) {
        const wg::StorageResult written = wg::AtomicFile::Write(path, wg::test::StoragePayload(next));
        if (!written) {
            std::fprintf(stderr, "storage_writer: %s\n", written.error.c_str());
            return 4;
        }
        const std::string line = std::to_string(next) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 5;
    }
    return 0;
}
