/*
 * Exposes the stores to the page as plugin commands. The page must call load first: it opens the
 * store in the application's registry, and the other commands find it there by the same path
 * through with_store. Changes stay in memory until the save command, or another save of the
 * registry, writes them.
 */
#include "plugins/store_plugin.hpp"

#include "app/json_decode.hpp"

namespace quor {

using nlohmann::json;

namespace {

std::expected<std::shared_ptr<Store>, std::string> open_store(const App& app, const json& args) {
    QUOR_TRY(auto path, decode::argument(args, "path", decode::text));
    // find does not open anything, so the name check in StoreRegistry::load cannot be bypassed by
    // naming a new path in another command.
    auto store = app.stores().find(path);
    if (!store) return std::unexpected("store " + path + " is not loaded");
    return store;
}

template <class Fn>
PluginHandler with_store(Fn fn) {
    return [fn](const App& app, const json& args) -> PluginResult {
        // The local shared pointer keeps the store alive while fn works on the plain reference.
        QUOR_TRY(auto store, open_store(app, args));
        return fn(*store, args);
    };
}

}  // namespace

void register_store_plugin(PluginRegistry& registry) {
    registry.add("store", "load", [](const App& app, const json& args) -> PluginResult {
        QUOR_TRY(auto path, decode::argument(args, "path", decode::text));
        QUOR_TRY(auto store, app.stores().load(path));
        (void)store;
        // The answer is the path itself, which the page passes back as "path" in later commands.
        return json(path);
    });
    registry.add("store", "get", with_store([](Store& store, const json& args) -> PluginResult {
        QUOR_TRY(auto key, decode::argument(args, "key", decode::text));
        auto value = store.get(key);
        // The second element tells a stored null from a missing key: [null, true] against [null,
        // false].
        return json::array({value.value_or(json()), value.has_value()});
    }));
    registry.add("store", "set", with_store([](Store& store, const json& args) -> PluginResult {
        QUOR_TRY(auto key, decode::argument(args, "key", decode::text));
        // A missing value is stored as null, and has then answers true for the key. The contains
        // test is needed because operator[] on a const object must not be given an absent key.
        store.set(key, args.contains("value") ? args["value"] : json());
        return json();
    }));
    registry.add("store", "has", with_store([](Store& store, const json& args) -> PluginResult {
        QUOR_TRY(auto key, decode::argument(args, "key", decode::text));
        return json(store.has(key));
    }));
    registry.add("store", "delete", with_store([](Store& store, const json& args) -> PluginResult {
        QUOR_TRY(auto key, decode::argument(args, "key", decode::text));
        // Answers whether the key was there, so deleting it a second time gives false.
        return json(store.remove(key));
    }));
    registry.add("store", "keys", with_store([](Store& store, const json&) -> PluginResult {
        return json(store.keys());
    }));
    registry.add("store", "entries", with_store([](Store& store, const json&) -> PluginResult {
        return store.entries();
    }));
    registry.add("store", "clear", with_store([](Store& store, const json&) -> PluginResult {
        store.clear();
        return json();
    }));
    registry.add("store", "save", with_store([](Store& store, const json&) -> PluginResult {
        auto saved = store.save();
        if (!saved) return std::unexpected(saved.error());
        return json();
    }));
}

}  // namespace quor
