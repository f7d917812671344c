/*
 * Checks which source wins when a base is opened by name: the data embedded in the test program or
 * a file on disk. A test enters a scratch folder, leaves a file of that name there or none, opens
 * the name through the store and reads the alias of the base's one form. "Embedded" means the
 * program's copy was read and "File" the one on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../owned_base.h"
#include "testing/temp_folder.h"
#include "demo_base.h"
#include "loomstore.h"

namespace {

// Bases are opened by bare names, so each test runs in a scratch folder of its own.
class ProgramResource : public testing::Test {
protected:
    ProgramResource() : previous(std::filesystem::current_path()) { std::filesystem::current_path(folder.path("")); }
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time folder goes.
    ~ProgramResource() override { std::filesystem::current_path(previous); }

    // A base file whose only form has the given alias.
    void write_base_file(const char* name, const char* alias) {
        OwnedBase base(vlf_new_base("File", 0xEFFE));
        vlf_add_form(base.get(), demo_base::class_name, demo_base::form_id, alias);
        ASSERT_EQ(vlf_saveas_base(base.get(), name), 1);
    }

    static std::string alias_of(FormBaseHandle base) {
        const char* alias = vlf_get_form_alias(base, demo_base::class_name, demo_base::form_id);
        return alias ? alias : "(no form)";
    }

    TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(ProgramResource, IsReadInsteadOfAFileOfThatName) {
    const struct {
        const char* why;
        const char* file_alias;  // null: bytes that are no base
        bool file;
    } files[] = {
        {"another base in the file", "File", true},
        {"no base in the file", nullptr, true},
        {"no file", nullptr, false},
    };
    for (const auto& f : files) {
        for (const char* name : {"demo.vlf", "DEMO.VLF", "Demo.Vlf"}) {
            SCOPED_TRACE(testing::Message() << f.why << ", opened as " << name);
            // Each spelling starts without a file; removing a missing one is no error here.
            std::filesystem::remove(name);
            if (f.file_alias) {
                write_base_file(name, f.file_alias);
            } else if (f.file) {
                folder.write(name, "no base here");
            }
            // Taken before the open, so the last comparison shows that opening left the file
            // untouched.
            const std::string file_bytes = f.file ? folder.read(name) : "";

            OwnedBase base(vlf_open_base(name));
            ASSERT_TRUE(base);
            EXPECT_EQ(alias_of(base.get()), demo_base::embedded_alias);
            // Only the embedded base has a property 8, as write_base_file adds none.
            EXPECT_STREQ(vlf_get_prop_str(vlf_get_prop(vlf_get_form(base.get(), demo_base::class_name, demo_base::form_id), 8)),
                         "from the program");
            EXPECT_EQ(f.file ? folder.read(name) : "", file_bytes);
        }
    }
}

TEST_F(ProgramResource, EmptyResourceFallsBackToTheFile) {
    // With an empty resource and no file, the open yields no base.
    EXPECT_FALSE(OwnedBase(vlf_open_base("empty.vlf")));
    write_base_file("empty.vlf", "File");
    OwnedBase base(vlf_open_base("empty.vlf"));
    ASSERT_TRUE(base);
    EXPECT_EQ(alias_of(base.get()), "File");
}

}  // namespace
