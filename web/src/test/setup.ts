import '@testing-library/jest-dom/vitest';
import { configure } from '@testing-library/react';

// The whole suite runs its files in parallel; under that load a screen can take
// longer than the default second to settle.
configure({ asyncUtilTimeout: 5000 });

// Radix check boxes and selects measure themselves; jsdom has no ResizeObserver.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
};
