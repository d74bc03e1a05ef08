import { StrictMode, Suspense, lazy } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import './platform/events';
import { StartPage } from './app/StartPage';
import { Toaster } from './ui/toast/Toaster';

// The end-to-end tests mount pieces whose screens have not landed yet here;
// only test builds (VITE_E2E_HARNESS=1) carry the page.
const PrintingHarness = lazy(() =>
  import('./features/printing/harness/PrintingHarness').then((module) => ({ default: module.PrintingHarness })),
);
const harnessPage =
  import.meta.env.VITE_E2E_HARNESS === '1' && window.location.pathname === '/__e2e/printing';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    {harnessPage ? (
      <Suspense fallback={null}>
        <PrintingHarness />
      </Suspense>
    ) : (
      <StartPage />
    )}
    <Toaster />
  </StrictMode>,
);
