import { Component, type ErrorInfo, type ReactNode } from 'react';
import { TriangleAlert } from 'lucide-react';
import { Button } from '@/ui/button';
import { ErrorReportForm } from './ErrorReportForm';

type Props = {
  children: ReactNode;
  /** The error screen gives way when this changes (the route's path: the user moved on). */
  resetKey?: unknown;
  /**
   * Called whenever the error screen lets go (the user moved on, pressed
   * "Reintentar" or the screen was left), before the tree is drawn again: the
   * route's boundary forgets the reads the screen cached, so a screen broken
   * by an answer reads afresh instead of throwing on the same rows again.
   */
  onRecover?: () => void;
};
type State = { error: Error | null; showDetails: boolean };

/**
 * Replaces the tree below with the error screen when anything in it throws
 * while rendering. Around a route's screen it gives way when the route
 * changes; both it and the page's own boundary draw their tree again on
 * "Reintentar" (the page's builds a new cache with its root).
 */
export class ErrorBoundary extends Component<Props, State> {
  state: State = { error: null, showDetails: false };

  static getDerivedStateFromError(thrown: unknown): State {
    const error = thrown instanceof Error ? thrown : new Error(typeof thrown === 'string' ? thrown : '');
    // Every new error starts with its details closed.
    return { error, showDetails: false };
  }

  componentDidUpdate(previous: Props) {
    if (this.state.error && previous.resetKey !== this.props.resetKey) this.recover();
  }

  componentWillUnmount() {
    if (this.state.error) this.props.onRecover?.();
  }

  private recover() {
    this.props.onRecover?.();
    this.setState({ error: null, showDetails: false });
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('Render error:', error, info.componentStack);
  }

  render() {
    const { error, showDetails } = this.state;
    if (!error) return this.props.children;
    const message = error.message || 'Ha ocurrido un error inesperado';
    const pathname = window.location.pathname;
    return (
      <div className={`flex ${this.props.resetKey === undefined ? 'min-h-screen' : 'min-h-[60vh]'} items-center justify-center bg-slate-50 p-6 dark:bg-slate-950`}>
        <div className="w-full max-w-xl space-y-4 rounded-xl border border-slate-200 bg-white p-6 shadow-sm dark:border-slate-800 dark:bg-slate-900">
          <div className="flex items-center gap-3">
            <TriangleAlert className="h-8 w-8 text-amber-500" aria-hidden />
            <h1 className="text-2xl font-semibold text-slate-900 dark:text-slate-100">Algo salió mal</h1>
          </div>
          <p className="text-slate-700 dark:text-slate-300">{message}</p>
          <p className="text-sm text-slate-600 dark:text-slate-400">
            Ubicación actual: <code className="rounded bg-slate-100 px-1 py-0.5 dark:bg-slate-800">{pathname}</code>
          </p>
          <Button variant="outline" size="sm" onClick={() => this.setState({ showDetails: !showDetails })}>
            {showDetails ? 'Ocultar detalles' : 'Ver detalles técnicos'}
          </Button>
          {showDetails && (
            <div className="space-y-2 rounded-md border border-slate-200 bg-slate-50 p-3 text-sm dark:border-slate-700 dark:bg-slate-800">
              <p className="font-medium">Detalles del error:</p>
              <pre className="max-h-[200px] overflow-auto whitespace-pre-wrap text-xs">
                {error.stack || 'No hay stack trace disponible'}
              </pre>
              <p>Componente: {error.name || 'Desconocido'}</p>
            </div>
          )}
          <ErrorReportForm message={message} stack={error.stack} name={error.name} pathname={pathname} />
          <div className="flex flex-wrap gap-2">
            <Button onClick={() => this.recover()}>Reintentar</Button>
            <Button variant="outline" onClick={() => window.location.assign('/')}>
              Volver al inicio
            </Button>
          </div>
        </div>
      </div>
    );
  }
}
