/*
 * Declares five procedures of one shape, each paired with a delegate. The caller keeps the
 * procedure, calls execute() and waits. The base then calls the private succeed() or fail(), which
 * report to the delegate. A success call carries no data: the listener reads the result from the
 * static holders.
 */
#pragma once

#include "network/Procedure.h"

// Each delegate names its calls after its procedure, so one class, as IntroScene does, can listen
// to all five without two overrides clashing.
class Sp_A_AppsNumDelegate {
public:
    virtual void onSp_A_AppsNumSuccess() = 0;
    // The code is the result that the server refused with, or kNoReply when there was no usable
    // answer.
    virtual void onSp_A_AppsNumFail(int code) = 0;
};

/// Fetches the number of the maker's other apps into AppsInfo.
class Sp_A_AppsNum final : public Procedure<Sp_A_AppsNumDelegate> {
public:
    using Procedure::Procedure;
    void execute();

private:
    // Private, as only the base calls it, and only after the result has been accepted.
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_AppsDelegate {
public:
    // By now AppsInfo holds the new list, which may be empty: an empty list is still a success.
    virtual void onSp_A_AppsSuccess() = 0;
    virtual void onSp_A_AppsFail(int code) = 0;
};

/// Fetches the maker's other apps into AppsInfo.
class Sp_A_Apps final : public Procedure<Sp_A_AppsDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& packageName);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_StartDelegate {
public:
    // StartInfo is filled by now.
    virtual void onSp_A_StartSuccess() = 0;
    virtual void onSp_A_StartFail(int code) = 0;
};

/// Fetches StartInfo.
class Sp_A_Start final : public Procedure<Sp_A_StartDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& packageName);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};

class Sp_A_AppsADSDelegate {
public:
    virtual void onSp_A_AppsADSSuccess() = 0;
    virtual void onSp_A_AppsADSFail(int code) = 0;
};

/// Fetches the full-screen ads into AppsADSInfo.
class Sp_A_AppsADS final : public Procedure<Sp_A_AppsADSDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& packageName);

private:
    void succeed(const Reply& reply) override;
    // Leaves the ads of an earlier reply in place.
    void fail(int code) override;
};

class Sp_A_AppsADSDialogDelegate {
public:
    virtual void onSp_A_AppsADSDialogSuccess() = 0;
    virtual void onSp_A_AppsADSDialogFail(int code) = 0;
};

/// Fetches the dialog ads into AppsADSInfo.
class Sp_A_AppsADSDialog final : public Procedure<Sp_A_AppsADSDialogDelegate> {
public:
    using Procedure::Procedure;
    void execute(const std::string& packageName);

private:
    void succeed(const Reply& reply) override;
    void fail(int code) override;
};
