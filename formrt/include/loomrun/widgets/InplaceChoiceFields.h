#pragma once

#include <loomrun/widgets/InplaceField.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The editors of this file are drop-down lists over the cell; nothing is stored while nothing
// is chosen.

// A boolean cell chosen from its two texts, "True" and "False" when the column's format gives none.
class CLOOMRUN_InplaceBooleanField : public CLOOMRUN_InplaceField {
public:
    CLOOMRUN_InplaceBooleanField(JNIEnv* host_table, const InplaceCell& cell, std::u16string true_text,
                                 std::u16string false_text);

protected:
    void Init() override;
    void StoreValue() override;

private:
    std::u16string true_text_;
    std::u16string false_text_;
    bool last_value_ = false;
};

// An integer cell chosen from the column's enumeration: each entry's text and value are its
// chains evaluated on the row object.
class CLOOMRUN_InplaceEnumIntField : public CLOOMRUN_InplaceField {
public:
    CLOOMRUN_InplaceEnumIntField(JNIEnv* host_table, const InplaceCell& cell);

protected:
    void Init() override;
    void StoreValue() override;

private:
    std::vector<ItemHandle> entries_;
    int32_t last_value_ = 0;
};

// A cell chosen from a host array of choices, which it holds by a lasting reference, each shown
// through the column's format; it opens with nothing chosen.
class CLOOMRUN_InplaceComboBoxField : public CLOOMRUN_InplaceField {
public:
    ~CLOOMRUN_InplaceComboBoxField() override;

protected:
    CLOOMRUN_InplaceComboBoxField(JNIEnv* host_table, const InplaceCell& cell, jobject choices,
                                  std::optional<std::string> format);

    void StoreValue() override;
    // Stores the choice at the index.
    virtual void StoreChoice(jobject choices, int index) = 0;

    jobject choices_;
    std::optional<std::string> format_;
};

// A string cell that takes one of the objects of the array, shown by their toString.
class CLOOMRUN_InplaceObjectComboBoxField : public CLOOMRUN_InplaceComboBoxField {
public:
    CLOOMRUN_InplaceObjectComboBoxField(JNIEnv* host_table, const InplaceCell& cell, jobject choices,
                                        std::optional<std::string> format);

protected:
    void Init() override;
    void StoreChoice(jobject choices, int index) override;
};

// An integer cell chosen from an array of integers.
class CLOOMRUN_InplaceIntComboBoxField : public CLOOMRUN_InplaceComboBoxField {
public:
    CLOOMRUN_InplaceIntComboBoxField(JNIEnv* host_table, const InplaceCell& cell, jobject choices,
                                     std::optional<std::string> format);

protected:
    void Init() override;
    void StoreChoice(jobject choices, int index) override;
};

// A real cell chosen from an array of reals.
class CLOOMRUN_InplaceDoubleComboBoxField : public CLOOMRUN_InplaceComboBoxField {
public:
    CLOOMRUN_InplaceDoubleComboBoxField(JNIEnv* host_table, const InplaceCell& cell, jobject choices,
                                        std::optional<std::string> format);

protected:
    void Init() override;
    void StoreChoice(jobject choices, int index) override;
};
