// The settings-reset program; built out in its own step.
int main() {
    return 0;
}
