#pragma once

#include "qnapi/block_fields.h"
#include "qnapi/descriptors.h"
#include "qnapi/xlnk_guid.h"

#include <cstdint>
#include <memory>
#include <string_view>

class STANDARD_DISPATCHER;
class QNAPI_ERROR_SERVER;

// The root of every command object; the dispatcher takes a reply only when it is one.
class CLIENT_COMMAND : public qnapi::BlockObject {
public:
    // Takes over every field of a reply of the same class; throws std::bad_cast for another.
    virtual void copy_from(const CLIENT_COMMAND& reply) = 0;
};

// A request to the compiler service: its arguments, and `ret` for the answer where it has one.
class QNAPI_CLIENT_COMMAND : public CLIENT_COMMAND {
public:
    virtual bool has_result() const = 0;
    // Sends the command through the dispatcher; the error server keeps the status.
    std::int32_t execute(STANDARD_DISPATCHER& disp, QNAPI_ERROR_SERVER& err_srv);
};

template <class Self, bool result = true>
class QnapiCommand : public qnapi::Named<Self, QNAPI_CLIENT_COMMAND> {
public:
    bool has_result() const override { return result; }
    void copy_from(const CLIENT_COMMAND& reply) override {
        static_cast<Self&>(*this) = dynamic_cast<const Self&>(reply);
    }
};

class CMD_QNAPI_LOAD_REPOSITORY : public QnapiCommand<CMD_QNAPI_LOAD_REPOSITORY> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_REPOSITORY";
    ArrayRef<std::shared_ptr<QNAPI_CLUSTER_DSC>> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, ret); }
};

class CMD_QNAPI_LOAD_PROJECT : public QnapiCommand<CMD_QNAPI_LOAD_PROJECT> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_PROJECT";
    Text cluster;  // the project's cluster name
    std::shared_ptr<QNAPI_PROJECT_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cluster, ret); }
};

class CMD_QNAPI_LOAD_LIBRARY : public QnapiCommand<CMD_QNAPI_LOAD_LIBRARY> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_LIBRARY";
    Text cluster;  // the library's cluster name
    std::shared_ptr<QNAPI_LIBRARY_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cluster, ret); }
};

class CMD_QNAPI_LOAD_CLUSTER : public QnapiCommand<CMD_QNAPI_LOAD_CLUSTER> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_CLUSTER";
    Text cluster;
    std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cluster, ret); }
};

class CMD_QNAPI_LOAD_CLASS : public QnapiCommand<CMD_QNAPI_LOAD_CLASS> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_CLASS";
    // The program's one empty class descriptor: name and cluster void, index 0. A reply
    // replaces `cls` and never writes into the descriptor it held, so the template stays empty.
    static const std::shared_ptr<QNAPI_CLASS_DSC>& cls_template();
    std::shared_ptr<QNAPI_CLASS_DSC> cls;
    std::shared_ptr<QNAPI_FULL_CLASS_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cls, ret); }
};

class CMD_QNAPI_LOAD_FEATURE : public QnapiCommand<CMD_QNAPI_LOAD_FEATURE> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_LOAD_FEATURE";
    std::shared_ptr<QNAPI_FEATURE_DSC> ftr;
    std::shared_ptr<QNAPI_FULL_FEATURE_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, ftr, ret); }
};

class CMD_QNAPI_CLOSE_CLUSTER : public QnapiCommand<CMD_QNAPI_CLOSE_CLUSTER, false> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_CLOSE_CLUSTER";
    Text cluster;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cluster); }
};

// Closes the open project or library.
class CMD_QNAPI_CLOSE_PROJECT : public QnapiCommand<CMD_QNAPI_CLOSE_PROJECT, false> {
public:
    static constexpr std::string_view block_name = "CMD_QNAPI_CLOSE_PROJECT";
    std::int32_t dummy = 0;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, dummy); }
};

class CMD_GET_CLASS_CLSID : public QnapiCommand<CMD_GET_CLASS_CLSID> {
public:
    static constexpr std::string_view block_name = "CMD_GET_CLASS_CLSID";
    std::shared_ptr<QNAPI_CLASS_DSC> cls;
    std::shared_ptr<XLNK_GUID> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cls, ret); }
};

class CMD_GET_CLASS_IID : public QnapiCommand<CMD_GET_CLASS_IID> {
public:
    static constexpr std::string_view block_name = "CMD_GET_CLASS_IID";
    std::shared_ptr<QNAPI_CLASS_DSC> cls;
    std::shared_ptr<XLNK_GUID> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cls, ret); }
};

class CMD_GET_CLASS_PROGID : public QnapiCommand<CMD_GET_CLASS_PROGID> {
public:
    static constexpr std::string_view block_name = "CMD_GET_CLASS_PROGID";
    std::shared_ptr<QNAPI_CLASS_DSC> cls;
    Text ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cls, ret); }
};

// The class text as lines, the short form when `short_` (the service's `short`) is set.
class CMD_GET_CLASS_FLAT_FORM : public QnapiCommand<CMD_GET_CLASS_FLAT_FORM> {
public:
    static constexpr std::string_view block_name = "CMD_GET_CLASS_FLAT_FORM";
    std::shared_ptr<QNAPI_CLASS_DSC> cls;
    bool short_ = false;
    ArrayRef<Text> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, cls, short_, ret); }
};

class CMD_GET_FEATURE_SHORT : public QnapiCommand<CMD_GET_FEATURE_SHORT> {
public:
    static constexpr std::string_view block_name = "CMD_GET_FEATURE_SHORT";
    std::shared_ptr<QNAPI_FEATURE_DSC> ftr;
    ArrayRef<Text> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, ftr, ret); }
};

// Whether `other_type` conforms to `type`.
class CMD_TYPE_IS_CONFORM : public QnapiCommand<CMD_TYPE_IS_CONFORM> {
public:
    static constexpr std::string_view block_name = "CMD_TYPE_IS_CONFORM";
    std::shared_ptr<QNAPI_TYPE_DSC> type;
    std::shared_ptr<QNAPI_TYPE_DSC> other_type;
    bool ret = false;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, type, other_type, ret); }
};

// The class of `type` in the context of a class and one of its features.
class CMD_TYPE_TO_CLASS_TYPE : public QnapiCommand<CMD_TYPE_TO_CLASS_TYPE> {
public:
    static constexpr std::string_view block_name = "CMD_TYPE_TO_CLASS_TYPE";
    std::shared_ptr<QNAPI_TYPE_DSC> type;
    std::shared_ptr<QNAPI_CLASS_DSC> cur_cls;
    std::shared_ptr<QNAPI_FEATURE_DSC> cur_ftr;
    std::shared_ptr<QNAPI_CLASS_DSC> ret;
    void fields(qnapi::FieldVisitor& visitor) override { qnapi::visit_fields(visitor, type, cur_cls, cur_ftr, ret); }
};
