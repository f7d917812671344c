#pragma once

#include <jni.h>

#include <memory>
#include <string>

// Failures of the host binding. They are thrown by value and caught by reference. Texts are
// UTF-8. A null text handed to a constructor shows the assertion box; answered No, it counts as
// empty.
class CVLException {
public:
    CVLException() = default;
    CVLException& operator=(const CVLException&) = delete;
    virtual ~CVLException() = default;

    // Presents the failure to the user in a message box.
    virtual void Report() = 0;
    // Valid until the next GetText on the same object or its deletion.
    virtual const char* GetText() = 0;

protected:
    // A copy builds its own text when asked; a text handed out stays with the object it came from.
    CVLException(const CVLException&) {}

    const char* keep_text(const std::string& text);

private:
    std::unique_ptr<char[]> text_buffer_;
};

class CDescriptionException : public CVLException {
public:
    explicit CDescriptionException(const char* message);
    // The addition follows the message directly; a null addition adds nothing.
    CDescriptionException(const char* message, const char* addition);
    void Report() override;
    const char* GetText() override;

protected:
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

class CClassException : public CDescriptionException {
public:
    CClassException(const char* message, const char* class_name);
    const char* GetText() override;

protected:
    const std::string& class_name() const { return class_name_; }
    void replace_class_name(const char* class_name);

private:
    std::string class_name_;
};

class CFeatureException : public CClassException {
public:
    CFeatureException(const char* message, const char* class_name, const char* feature_name);
    // The class name stays empty until a walk that knows it fills it in.
    CFeatureException(const char* message, const char* feature_name);
    const char* GetText() override;

    void SetClassName(const char* class_name);
    bool HasClassName() const;

private:
    std::string feature_name_;
};

class CNativeCallException : public CDescriptionException {
public:
    explicit CNativeCallException(const char* message);
};

// A host routine raised an exception of its own. An Eiffel host's user may then read the
// exception file of its run time.
class CRoutineCallException : public CVLException {
public:
    CRoutineCallException(JNIEnv* env, const char* class_name, const char* routine_name);
    void Report() override;
    const char* GetText() override;
    JNIEnv* host_table() const { return env_; }

private:
    JNIEnv* env_;
    std::string class_name_;
    std::string routine_name_;
};
