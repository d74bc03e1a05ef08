#pragma once
// One running Quor per session. The first instance owns the application id
// as a name on the session bus; a later launch hands its deep-link URLs (or
// just a request to come forward) to it and ends. If there is no session bus
// the program simply runs on its own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quor {

class SingleInstance {
  public:
    enum class Role {
        Primary,    // this process owns the name and receives later launches
        Forwarded,  // another instance took the URLs: this process should end
        Alone,      // no bus, or the name could not be had: run without it
    };

    // Claims the name or forwards `urls` to its owner. Under automation the
    // window is always wanted, so a busy name is waited for instead of used.
    static std::unique_ptr<SingleInstance> claim(const std::vector<std::string>& urls,
                                                 bool automation);
    ~SingleInstance();

    Role role() const { return role_; }
    // Called on the main thread for each later launch (its URLs may be empty).
    // Launches that arrive before a receiver is set wait for it.
    void set_receiver(std::function<void(const std::vector<std::string>&)> receiver);
    // Gives the name up at once, so that a restarted process can take it.
    void release();

  private:
    struct Bus;
    explicit SingleInstance(Role role);
    Role role_;
    std::unique_ptr<Bus> bus_;
};

}  // namespace quor
