import { defineConfig } from 'vitest/config';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';
import { availableParallelism } from 'node:os';
import { contentSecurityPolicy } from './vite-plugins/content-security-policy';

export default defineConfig({
  plugins: [tailwindcss(), contentSecurityPolicy()],
  resolve: {
    alias: { '@': fileURLToPath(new URL('./src', import.meta.url)) },
  },
  // The page is served from the program's own scheme: absolute asset paths.
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    chunkSizeWarningLimit: 2000,
    // Libraries built for server components open with "use client", which a
    // page bundle has no use for; the bundler warned once per file (hundreds
    // of lines on every build, none of them a fault).
    rolldownOptions: { checks: { moduleLevelDirective: false } },
  },
  server: { port: 5173, host: '127.0.0.1', strictPort: true },
  test: {
    globals: true,
    setupFiles: ['./src/test/setup.ts'],
    // Tests prove behaviour, not speed: a loaded or two-core machine must not fail them for slowness.
    testTimeout: 30_000,
    // One worker a core. Vitest's default keeps a core for its own process,
    // which on a two-core machine halves the run; that process mostly waits.
    maxWorkers: availableParallelism(),
    // Components get a document; page logic runs in node, since making a jsdom
    // window for each file was most of the suite's time on two cores. A logic
    // file that needs one (a hook, the bridge's window) says so in its first
    // line: "// @vitest-environment jsdom".
    projects: [
      { extends: true, test: { name: 'components', environment: 'jsdom', include: ['src/**/*.test.tsx'] } },
      { extends: true, test: { name: 'logic', environment: 'node', include: ['src/**/*.test.ts'] } },
    ],
  },
});
