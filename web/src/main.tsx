import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './index.css';
import './platform/events';
import { StartPage } from './app/StartPage';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <StartPage />
  </StrictMode>,
);
