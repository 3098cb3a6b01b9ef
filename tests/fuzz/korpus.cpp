// Replays the fuzzer's seed corpus as a plain test, without libFuzzer: each
// file of the directory given goes to the fuzzer's entry point, which reads
// it with sieb's reading of the limit and aborts on any difference from the
// model of the reading rules, or on anything written to standard error.
//   korpus DIRECTORY
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: korpus DIRECTORY\n");
        return 2;
    }
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(argv[1]))
        if (eintrag.is_regular_file())
            dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    if (dateien.empty()) {
        std::fprintf(stderr, "FAIL: no inputs in %s\n", argv[1]);
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv); // cerr goes to the entry point's check; reports to stderr
    for (const auto& datei : dateien) {
        std::ifstream f(datei, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
    std::fprintf(stderr, "%zu inputs of %s replayed: the program reads each as the model does\n",
        dateien.size(), argv[1]);
    return 0;
}
