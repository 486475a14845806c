#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fc {

/// One of the programs beside the running one, or the one at a path. It is killed, without warning, when
/// this ends.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments)
    {
        const std::string path =
            program.find('/') != std::string::npos
                ? program
                : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
        arguments.insert(arguments.begin(), path);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failure = posix_spawn(&m_id, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        m_output = output[0];
        if (failure != 0)
            throw std::runtime_error("cannot start " + path);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess()
    {
        if (m_id != 0) {
            kill(m_id, SIGKILL);
            Wait();
        }
        close(m_output);
    }

    /// Stops it where it is, so that what is sent to it stays unanswered.
    void Freeze() const
    {
        kill(m_id, SIGSTOP);
        waitpid(m_id, nullptr, WUNTRACED);
    }

    std::string ReadLine() const
    {
        std::string line;
        for (char letter = 0; read(m_output, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

    /// Everything it writes until it closes its output.
    std::string ReadAll() const
    {
        std::string text;
        char block[4096];
        for (ssize_t size = 0; (size = read(m_output, block, sizeof block)) > 0;)
            text.append(block, static_cast<std::size_t>(size));
        return text;
    }

    pid_t Id() const { return m_id; }

    /// Gives its exit code.
    int Wait()
    {
        int status = 0;
        waitpid(std::exchange(m_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_id = 0;
    int m_output = -1;
};

} // namespace fc
