/*
 * Runs reads, writes and removals of key-ring entries as QtKeychain jobs behind plain C functions.
 * Each function prepares a job, ties the caller's callback to its end, starts it and returns it as
 * an opaque pointer, which the caller later hands to korbaltKeyRingClose().
 */
#include "platform/system/private/keyring/KeyRingModule.h"

#include <qt6keychain/keychain.h>

namespace {

KeyRingOutcome outcomeOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return KEY_RING_DONE;
    case QKeychain::EntryNotFound:
        return KEY_RING_NO_ENTRY;
    default:
        return KEY_RING_FAILED;
    }
}

/// The job is the caller's to close, also once it has ended.
template <class Job>
Job* prepared(const char* service, const char* name)
{
    auto* job = new Job(QString::fromUtf8(service));  // NOLINT(cppcoreguidelines-owning-memory)
    // Otherwise QtKeychain would delete the job after its end, and the caller's close would delete
    // it again.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(QString::fromUtf8(name));
    return job;
}

void* started(QKeychain::Job* job, KeyRingEnded ended, void* context)
{
    // Connected before start(), so that no end can be missed.
    QObject::connect(job, &QKeychain::Job::finished, [ended, context](QKeychain::Job* done) {
        const auto* read = qobject_cast<const QKeychain::ReadPasswordJob*>(done);
        // The bytes belong to this local, so the callback must copy what it wants to keep. For
        // writes and removals the cast gives null, and the size passed on is 0.
        const QByteArray text = read && read->error() == QKeychain::NoError ? read->textData().toUtf8() : QByteArray();
        ended(context, outcomeOf(*done), text.constData(), static_cast<std::size_t>(text.size()));
    });
    job->start();
    return job;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT void* korbaltKeyRingRead(const char* service, const char* name, KeyRingEnded ended, void* context)
{
    return started(prepared<QKeychain::ReadPasswordJob>(service, name), ended, context);
}

Q_DECL_EXPORT void* korbaltKeyRingWrite(const char* service, const char* name, const char* secret, std::size_t size,
                                        KeyRingEnded ended, void* context)
{
    auto* job = prepared<QKeychain::WritePasswordJob>(service, name);
    job->setTextData(QString::fromUtf8(secret, static_cast<qsizetype>(size)));
    return started(job, ended, context);
}

Q_DECL_EXPORT void* korbaltKeyRingRemove(const char* service, const char* name, KeyRingEnded ended, void* context)
{
    return started(prepared<QKeychain::DeletePasswordJob>(service, name), ended, context);
}

Q_DECL_EXPORT void korbaltKeyRingClose(void* job)
{
    delete static_cast<QKeychain::Job*>(job);  // NOLINT(cppcoreguidelines-owning-memory)
}
}
