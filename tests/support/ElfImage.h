// A 64-bit shared library's bytes, with the places a test damages found by
// the library's own tables: program headers, dynamic entries, relocations,
// dynamic strings and symbols. Every lookup fails the test when the library
// lacks what it looks for, so a case never damages the wrong bytes unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

class ElfImage {
public:
    explicit ElfImage(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GE(bytes.size(), sizeof(Elf64_Ehdr)) << path;
        if (bytes.size() < sizeof(Elf64_Ehdr)) bytes.resize(sizeof(Elf64_Ehdr));
    }

    std::string bytes;

    template <typename Number>
    Number get(std::size_t at) const {
        Number value{};
        EXPECT_LE(at + sizeof value, bytes.size());
        if (at + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[at], sizeof value);
        return value;
    }
    template <typename Number>
    void put(std::size_t at, Number value) {
        EXPECT_LE(at + sizeof value, bytes.size());
        if (at + sizeof value <= bytes.size()) std::memcpy(&bytes[at], &value, sizeof value);
    }

    Elf64_Ehdr header() const { return get<Elf64_Ehdr>(0); }

    // Where the program header of the `nth` segment of `type` lies in the file.
    std::size_t segmentAt(uint32_t type, int nth = 0) const {
        const Elf64_Ehdr elf = header();
        for (std::size_t i = 0; i < elf.e_phnum; ++i) {
            const std::size_t at = elf.e_phoff + i * sizeof(Elf64_Phdr);
            if (get<Elf64_Phdr>(at).p_type == type && nth-- == 0) return at;
        }
        ADD_FAILURE() << "no segment of type " << type;
        return 0;
    }
    Elf64_Phdr segment(uint32_t type, int nth = 0) const { return get<Elf64_Phdr>(segmentAt(type, nth)); }

    // Where the program header of the loadable segment that maps `address`
    // from the file lies in the file.
    std::size_t loadSegmentAt(uint64_t address) const {
        const Elf64_Ehdr elf = header();
        for (std::size_t i = 0; i < elf.e_phnum; ++i) {
            const std::size_t at = elf.e_phoff + i * sizeof(Elf64_Phdr);
            const auto load = get<Elf64_Phdr>(at);
            if (load.p_type == PT_LOAD && address >= load.p_vaddr && address - load.p_vaddr < load.p_filesz) return at;
        }
        ADD_FAILURE() << "no segment maps address " << address;
        return 0;
    }

    // The file offset of an address, through the loadable segment that maps it.
    std::size_t offsetOf(uint64_t address) const {
        const auto load = get<Elf64_Phdr>(loadSegmentAt(address));
        return load.p_offset + (address - load.p_vaddr);
    }

    // Where the first dynamic entry of `tag` lies in the file.
    std::size_t dynamicEntryAt(int64_t tag) const {
        for (std::size_t at = offsetOf(segment(PT_DYNAMIC).p_vaddr); get<int64_t>(at) != DT_NULL; at += 16) {
            if (get<int64_t>(at) == tag) return at;
        }
        ADD_FAILURE() << "no dynamic entry of tag " << tag;
        return 0;
    }
    uint64_t dynamic(int64_t tag) const { return get<uint64_t>(dynamicEntryAt(tag) + 8); }

    // Where the relocation that fills the word at `address` lies in the file.
    std::size_t relocationAt(uint64_t address) const {
        const std::size_t table = offsetOf(dynamic(DT_RELA));
        for (std::size_t at = table; at < table + dynamic(DT_RELASZ); at += sizeof(Elf64_Rela)) {
            if (get<Elf64_Rela>(at).r_offset == address) return at;
        }
        ADD_FAILURE() << "no relocation fills address " << address;
        return 0;
    }

    // The offset of a name in the dynamic string table.
    uint64_t stringOffset(const std::string& name) const {
        const std::size_t table = offsetOf(dynamic(DT_STRTAB));
        const std::string strings = bytes.substr(table, dynamic(DT_STRSZ));
        const std::size_t found = strings.find('\0' + name + '\0');
        EXPECT_NE(found, std::string::npos) << "no string " << name;
        return found + 1;
    }

    // Where the entry of a symbol of the dynamic symbol table lies in the
    // file (found through the section headers, which give the table's size).
    std::size_t symbolAt(const std::string& name) const {
        const Elf64_Ehdr elf = header();
        const uint64_t nameAt = stringOffset(name);
        for (std::size_t i = 0; i < elf.e_shnum; ++i) {
            const auto section = get<Elf64_Shdr>(elf.e_shoff + i * sizeof(Elf64_Shdr));
            if (section.sh_type != SHT_DYNSYM) continue;
            for (std::size_t at = section.sh_offset; at < section.sh_offset + section.sh_size; at += sizeof(Elf64_Sym)) {
                if (get<Elf64_Sym>(at).st_name == nameAt) return at;
            }
        }
        ADD_FAILURE() << "no symbol " << name;
        return 0;
    }
    uint64_t symbolAddress(const std::string& name) const { return get<Elf64_Sym>(symbolAt(name)).st_value; }

    // Appends `content` at the first offset past the end that is a multiple
    // of `alignment` plus `remainder`; returns that offset.
    std::size_t append(const std::string& content, uint64_t alignment = 1, uint64_t remainder = 0) {
        std::size_t at = (bytes.size() + alignment - 1) / alignment * alignment + remainder;
        bytes.resize(at, '\0');
        bytes += content;
        return at;
    }
};
