/*
 * Hands the command line to quor::run; if that returns, the exit status is 0.
 */
#include "shell/run.hpp"

int main(int argc, char** argv) { quor::run(argc, argv); }
