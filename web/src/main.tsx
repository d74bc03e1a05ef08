import { StrictMode, Suspense, lazy } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import './platform/events';
import { StartPage } from './app/StartPage';

// The end-to-end tests mount pieces whose screens have not landed yet here.
const PrintingHarness = lazy(() =>
  import('./features/printing/harness/PrintingHarness').then((module) => ({ default: module.PrintingHarness })),
);
const harnessPage = window.location.pathname === '/__e2e/printing';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    {harnessPage ? (
      <Suspense fallback={null}>
        <PrintingHarness />
      </Suspense>
    ) : (
      <StartPage />
    )}
  </StrictMode>,
);
