import { StrictMode, Suspense, lazy, type ComponentType } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import './platform/events';
import { StartPage } from './app/StartPage';
import { Toaster } from './ui/toast/Toaster';

// The end-to-end tests mount pieces whose screens have not landed yet here;
// only test builds (VITE_E2E_HARNESS=1) carry these pages, other builds leave
// their chunks out.
const harnessPages: Partial<Record<string, ComponentType>> =
  import.meta.env.VITE_E2E_HARNESS === '1'
    ? {
        '/__e2e/printing': lazy(() =>
          import('./features/printing/harness/PrintingHarness').then((module) => ({ default: module.PrintingHarness })),
        ),
        '/__e2e/export': lazy(() =>
          import('./features/export/harness/ExportHarness').then((module) => ({ default: module.ExportHarness })),
        ),
      }
    : {};
const HarnessPage = harnessPages[window.location.pathname];

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    {HarnessPage ? (
      <Suspense fallback={null}>
        <HarnessPage />
      </Suspense>
    ) : (
      <StartPage />
    )}
    <Toaster />
  </StrictMode>,
);
