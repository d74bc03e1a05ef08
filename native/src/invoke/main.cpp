// quor-invoke: runs one command through the program's own dispatcher, without
// a window, and prints what the page would receive.
//
//   quor-invoke [--store FILE] [--save-to PATH] [--events FILE] [--update-channel URL
//               --update-key KEY --install-to FILE] NAME [JSON]
//
//   --store FILE    open FILE as the settings store "settings.json", as the page would
//   --save-to PATH  answer a save dialog with PATH (without it: cancelled); an open
//                   dialog is answered with the same path
//   --events FILE   append each event sent to the page as one JSON line {"event","payload"}
//   --args-file FILE  read the JSON arguments from FILE (for texts longer than a
//                   command line may be)
//   --update-channel, --update-key, --install-to
//                   stand in for the built-in update channel, its public key and the
//                   executable an update replaces (the window program has no such
//                   options: its channel and key are fixed when it is built)
//
// Exit status: 0 with the resolved value on standard output, 2 with the
// rejection text, 64 for a usage error.

#include "app/application.hpp"
#include "app/command_args.hpp"
#include "app/dotenv.hpp"
#include "app/json_parse.hpp"
#include "files/temporary_files.hpp"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace quor;

// SIGTERM, SIGINT or SIGHUP end the command as they end the window program: the
// temporary file of a download in progress goes with it. Called before any
// other thread starts, so every thread inherits the blocked signals and only
// the waiting one receives them.
void end_on_termination_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int received = 0;
        if (sigwait(&signals, &received) != 0) return;
        temporary_files::remove_all();
        ::_exit(128 + received);
    }).detach();
}

class FileEventSink final : public EventSink {
  public:
    explicit FileEventSink(std::optional<std::string> file) : file_(std::move(file)) {}
    void emit(const std::string& event, const std::string& payload_json) override {
        if (!file_) return;
        std::lock_guard lock(mutex_);
        std::ofstream out(*file_, std::ios::app);
        out << "{\"event\":" << nlohmann::json(event).dump() << ",\"payload\":" << payload_json
            << "}\n";
    }

  private:
    std::optional<std::string> file_;
    std::mutex mutex_;
};

class ScriptedDialogs final : public DialogService {
  public:
    explicit ScriptedDialogs(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::filesystem::path> save_file(const SaveDialogRequest&) override {
        if (!answer_) return std::nullopt;
        return std::filesystem::path(*answer_);
    }
    std::optional<std::vector<std::filesystem::path>> open_files(
        const OpenDialogRequest&) override {
        if (!answer_) return std::nullopt;
        return std::vector<std::filesystem::path>{*answer_};
    }

  private:
    std::optional<std::string> answer_;
};

int usage() {
    std::fprintf(
        stderr,
        "usage: quor-invoke [--store FILE] [--save-to PATH] [--events FILE] [--update-channel URL"
        " --update-key KEY --install-to FILE] NAME [JSON]\n");
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a printer or child that hangs up early is an error, not death
    std::optional<std::string> store_file, save_to, events_file, update_channel, update_key,
        install_to, args_file;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--store") {
            if (!(store_file = value())) return usage();
        } else if (arg == "--save-to") {
            if (!(save_to = value())) return usage();
        } else if (arg == "--events") {
            if (!(events_file = value())) return usage();
        } else if (arg == "--args-file") {
            if (!(args_file = value())) return usage();
        } else if (arg == "--update-channel") {
            if (!(update_channel = value())) return usage();
        } else if (arg == "--update-key") {
            if (!(update_key = value())) return usage();
        } else if (arg == "--install-to") {
            if (!(install_to = value())) return usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2 || (args_file && positional.size() == 2))
        return usage();
    std::optional<std::string> args_text;
    if (positional.size() == 2) args_text = positional[1];
    if (args_file) {
        std::ifstream in(*args_file, std::ios::binary);
        if (!in) return usage();
        args_text = std::string(std::istreambuf_iterator<char>(in), {});
    }
    nlohmann::json args = nlohmann::json::object();
    if (args_text) {
        // Read with the bridge's limit: a value nested too deep is the call's rejection.
        auto parsed = parse_json_marking_depth(*args_text);
        if (!parsed) {
            std::fprintf(stderr, "quor-invoke: the arguments are not JSON\n");
            return 64;
        }
        if (!parsed->within_limit()) {
            std::cout << CommandArgs::too_deep(positional[0], parsed->too_deep_at) << std::endl;
            std::_Exit(2);
        }
        args = std::move(parsed->value);
    }
    end_on_termination_signals();

    std::error_code ec;
    load_dotenv(std::filesystem::current_path(ec));
    auto stores = std::make_shared<StoreRegistry>(default_data_dir());
    if (store_file) stores->adopt("settings.json", *store_file);
    PluginServices services = default_plugin_services(stores);
    if (update_channel) services.updater.endpoint = *update_channel;
    if (update_key) services.updater.pubkey = *update_key;
    if (install_to) services.executable = *install_to;
    auto app = std::make_shared<const App>(
        stores, std::make_shared<const HttpClient>(ProxySettings::from_process_environment()),
        std::make_shared<FileEventSink>(events_file),
        recording_dialogs(std::make_shared<ScriptedDialogs>(save_to), services.files));
    auto dispatcher = make_dispatcher(app, build_plugin_registry(services));

    std::promise<BridgeOutcome> answered;
    auto outcome_future = answered.get_future();
    dispatcher->dispatch_command(
        positional[0], std::move(args),
        [&answered](BridgeOutcome outcome) { answered.set_value(std::move(outcome)); });
    BridgeOutcome outcome = outcome_future.get();
    std::fflush(stderr);
    if (outcome) {
        std::cout << *outcome << std::endl;
        std::_Exit(0);
    }
    std::cout << outcome.error() << std::endl;
    std::_Exit(2);
}
