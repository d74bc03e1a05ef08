import { StrictMode, Suspense } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import './platform/events';
import { StartPage } from './app/StartPage';
import { harnessPages } from './app/harness-pages';
import { Toaster } from './ui/toast/Toaster';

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
