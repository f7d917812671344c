// One attribute link as the form runtime walks it (FindClass, GetObjectClass, GetFieldID,
// GetIntField, then releasing the two class references) on a three-level class tree whose root
// declares the attribute: through the corerun table, and through a JVM's table on equivalent
// Java classes.

#include <corerun/corerun.hpp>

#include <benchmark/benchmark.h>

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct RootItem : corerun::Object {
    std::int32_t count = 42;
};
struct MiddleItem : RootItem {};
struct LeafItem : MiddleItem {};

void walk_link(benchmark::State& state, JNIEnv* env, jobject item, const char* class_name) {
    for (auto _ : state) {
        jclass named = env->FindClass(class_name);
        jclass dynamic = env->GetObjectClass(item);
        jfieldID count = env->GetFieldID(dynamic, "count", "I");
        benchmark::DoNotOptimize(env->GetIntField(item, count));
        env->DeleteLocalRef(dynamic);
        env->DeleteLocalRef(named);
    }
    if (env->ExceptionCheck()) state.SkipWithError("the link failed");
}

void corerun_link(benchmark::State& state) {
    static const bool registered = [] {
        corerun::define<RootItem>("ROOT_ITEM").attribute("count", &RootItem::count);
        corerun::define<MiddleItem, RootItem>("MIDDLE_ITEM");
        corerun::define<LeafItem, MiddleItem>("LEAF_ITEM");
        return true;
    }();
    (void)registered;
    static LeafItem item;
    walk_link(state, get_jni_table(0), corerun::handle_of(item), "LEAF_ITEM");
}

JNIEnv* jvm_table() {
    static JNIEnv* env = [] {
        JavaVMOption option{const_cast<char*>("-Djava.class.path=" LINK_CLASS_PATH), nullptr};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &arguments) != JNI_OK) {
            std::fprintf(stderr, "corerun_link_bench: no JVM\n");
            std::exit(1);
        }
        return created;
    }();
    return env;
}

void jvm_link(benchmark::State& state) {
    JNIEnv* env = jvm_table();
    jclass leaf = env->FindClass("LeafItem");
    jobject item = env->NewGlobalRef(env->NewObject(leaf, env->GetMethodID(leaf, "<init>", "()V")));
    walk_link(state, env, item, "LeafItem");
    env->DeleteGlobalRef(item);
}

}  // namespace

BENCHMARK(corerun_link);
BENCHMARK(jvm_link);
