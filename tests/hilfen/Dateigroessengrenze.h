#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace quivora {

// Stands in for a full disk while it lives: no file of this process (or of a program it
// starts) grows beyond `bytes`, and a write past it fails with EFBIG instead of ending the
// process with SIGXFSZ. Puts the old limit and signal handling back when it goes.
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &vorher_), 0);
        signalVorher_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = vorher_;
        klein.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &klein) == 0;
        EXPECT_TRUE(gesetzt_) << "the file size limit could not be set";
    }
    ~Dateigroessengrenze()
    {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signalVorher_);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

    bool Gesetzt() const { return gesetzt_; }

private:
    rlimit vorher_{};
    void (*signalVorher_)(int) = SIG_DFL;
    bool gesetzt_ = false;
};

}  // namespace quivora
