// The library's start-up reads the static data of every unit (names, tables, registries), so its
// unit must start after all of them: the loader runs a library's initialisers in the order of its
// initialiser table, and the start-up's must be the last entry. Read from the built file itself.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstring>
#include <elf.h>
#include <gtest/gtest.h>

namespace {

const QString kLibrary = QStringLiteral(KF_BINARY_DIR "/src/bridge/libkovrafin.so");

template <class T> T at(const QByteArray &file, std::uint64_t offset) {
    T value{};
    if (offset + sizeof(T) <= std::uint64_t(file.size())) std::memcpy(&value, file.constData() + offset, sizeof(T));
    return value;
}

struct Sections {
    Elf64_Shdr initArray{};
    Elf64_Shdr symtab{};
    Elf64_Shdr strtab{};
};

Sections sectionsOf(const QByteArray &file) {
    Sections s;
    const auto header = at<Elf64_Ehdr>(file, 0);
    const auto names = at<Elf64_Shdr>(file, header.e_shoff + std::uint64_t(header.e_shstrndx) * header.e_shentsize);
    std::vector<Elf64_Shdr> all;
    for (int i = 0; i < header.e_shnum; ++i)
        all.push_back(at<Elf64_Shdr>(file, header.e_shoff + std::uint64_t(i) * header.e_shentsize));
    for (const Elf64_Shdr &section : all) {
        const char *name = file.constData() + names.sh_offset + section.sh_name;
        if (std::strcmp(name, ".init_array") == 0) s.initArray = section;
        if (section.sh_type == SHT_SYMTAB) {
            s.symtab = section;
            s.strtab = all.at(section.sh_link);
        }
    }
    return s;
}

// The names of the functions that start at address.
QStringList functionsAt(const QByteArray &file, const Sections &s, std::uint64_t address) {
    QStringList names;
    for (std::uint64_t offset = s.symtab.sh_offset; offset + sizeof(Elf64_Sym) <= s.symtab.sh_offset + s.symtab.sh_size;
         offset += sizeof(Elf64_Sym)) {
        const auto symbol = at<Elf64_Sym>(file, offset);
        if (ELF64_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_value == address)
            names << QString::fromLatin1(file.constData() + s.strtab.sh_offset + symbol.st_name);
    }
    return names;
}

TEST(LoadOrder, TheStartUpIsTheLastInitialiserOfTheLibrary) {
    QFile library(kLibrary);
    ASSERT_TRUE(library.open(QIODevice::ReadOnly)) << kLibrary.toStdString();
    const QByteArray file = library.readAll();
    ASSERT_TRUE(file.startsWith(ELFMAG)) << "not an ELF file";
    ASSERT_EQ(file.at(EI_CLASS), ELFCLASS64);
    const Sections s = sectionsOf(file);
    ASSERT_GE(s.initArray.sh_size, 8u) << "no initialiser table";
    ASSERT_GT(s.symtab.sh_size, 0u) << "the library lost its symbol table";
    // The table's entries hold the functions' addresses (the loader adds the load address).
    const auto last = at<std::uint64_t>(file, s.initArray.sh_offset + s.initArray.sh_size - 8);
    const QStringList names = functionsAt(file, s, last);
    EXPECT_TRUE(names.contains(QStringLiteral("_GLOBAL__sub_I_LibraryLoad.cpp")))
        << "the last initialiser is " << names.join(QStringLiteral(", ")).toStdString()
        << ": the start-up unit must be linked after every library";
}

// The host unloads the library after LibExit. A thread-local object with a destructor would keep it
// loaded until its thread ends (the loader defers the unload), and the sanitizers misread the
// thread-local block of a library unloaded before the process exits: the library holds none.
TEST(LoadOrder, TheLibraryHoldsNoThreadLocalStorage) {
    QFile library(kLibrary);
    ASSERT_TRUE(library.open(QIODevice::ReadOnly)) << kLibrary.toStdString();
    const QByteArray file = library.readAll();
    ASSERT_TRUE(file.startsWith(ELFMAG)) << "not an ELF file";
    const auto header = at<Elf64_Ehdr>(file, 0);
    ASSERT_GT(header.e_phnum, 0) << "no program headers";
    int segments = 0;
    for (int i = 0; i < header.e_phnum; ++i)
        if (at<Elf64_Phdr>(file, header.e_phoff + std::uint64_t(i) * header.e_phentsize).p_type == PT_TLS) ++segments;
    EXPECT_EQ(segments, 0) << "the library has a thread-local storage segment";
}

} // namespace
