#pragma once

#include "qnapi/qnapi_server.h"

#include <memory>
#include <string>

// The smaller parts of a class: arguments, parent clauses with their renames and exports, and
// formal generic parameters.

// A named, typed argument.
class QNAPI_ENTITY : public QNAPI_SERVER {
public:
    QNAPI_ENTITY(QnapiContext& context, std::shared_ptr<QNAPI_ENTITY_DSC> ent_dsc);

    const std::shared_ptr<QNAPI_ENTITY_DSC>& ent_dsc() const;
    Text name() const;
    std::shared_ptr<QNAPI_TYPE> type() const;

private:
    std::shared_ptr<QNAPI_ENTITY_DSC> ent_dsc_;
};

class QNAPI_RENAME {
public:
    explicit QNAPI_RENAME(std::shared_ptr<QNAPI_RENAME_DSC> dsc);

    const std::shared_ptr<QNAPI_RENAME_DSC>& dsc() const;
    Text old_name() const;
    Text new_name() const;

private:
    std::shared_ptr<QNAPI_RENAME_DSC> dsc_;
};

class QNAPI_EXPORT {
public:
    explicit QNAPI_EXPORT(std::shared_ptr<QNAPI_EXPORT_DSC> dsc);

    const std::shared_ptr<QNAPI_EXPORT_DSC>& dsc() const;
    ArrayRef<Text> clients() const;
    ArrayRef<Text> features() const;

private:
    std::shared_ptr<QNAPI_EXPORT_DSC> dsc_;
};

// One parent clause of a class.
class QNAPI_PARENT : public QNAPI_SERVER {
public:
    QNAPI_PARENT(QnapiContext& context, std::shared_ptr<QNAPI_PARENT_DSC> dsc);

    const std::shared_ptr<QNAPI_PARENT_DSC>& dsc() const;
    std::shared_ptr<QNAPI_CLASS> class_type() const;
    ModelList<QNAPI_RENAME> rename_clause() const;
    ModelList<QNAPI_EXPORT> export_clause() const;
    ArrayRef<Text> undefine_clause() const;
    ArrayRef<Text> redefine_clause() const;
    ArrayRef<Text> select_clause() const;

private:
    std::shared_ptr<QNAPI_PARENT_DSC> dsc_;
};

// One formal generic parameter and its constraint.
class QNAPI_FORMAL_GENERIC : public QNAPI_SERVER {
public:
    QNAPI_FORMAL_GENERIC(QnapiContext& context, std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC> dsc);

    const std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC>& dsc() const;
    Text name() const;
    std::shared_ptr<QNAPI_CLASS> constraint() const;
    // "G->ANY"; the name alone without a constraint.
    std::string out() const;

private:
    std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC> dsc_;
};
