import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { ErrorBoundary } from './ErrorBoundary';
import { ErrorReportForm } from './ErrorReportForm';

function Thrower({ error }: { error: unknown }): never {
  throw error;
}

const named = (message: string, name: string, stack?: string) => Object.assign(new Error(message), { name, stack });

describe('ErrorBoundary', () => {
  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => vi.restoreAllMocks());

  it('replaces the tree with the message, the location and closed details that open on demand', async () => {
    window.history.pushState({}, '', '/ventas/crear');
    render(
      <ErrorBoundary>
        <p>contenido</p>
        <Thrower error={named('Falló el cálculo', 'TypeError', 'TypeError: Falló el cálculo\n    at Cart')} />
      </ErrorBoundary>,
    );
    expect(screen.queryByText('contenido')).not.toBeInTheDocument();
    expect(screen.getByText('Algo salió mal')).toBeInTheDocument();
    expect(screen.getByText('Falló el cálculo')).toBeInTheDocument();
    expect(screen.getByText('/ventas/crear').tagName).toBe('CODE');
    expect(screen.queryByText('Detalles del error:')).not.toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Ver detalles técnicos' }));
    expect(screen.getByText('Detalles del error:')).toBeInTheDocument();
    expect(screen.getByText(/at Cart/)).toBeInTheDocument();
    expect(screen.getByText('Componente: TypeError')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Ocultar detalles' }));
    expect(screen.queryByText('Detalles del error:')).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Volver al inicio' })).toBeInTheDocument();
  });

  it('draws its tree again on "Reintentar", telling the owner first', async () => {
    let broken = true;
    const Flaky = () => (broken ? <Thrower error={new Error('e.columns is undefined')} /> : <p>tablero</p>);
    const onRecover = vi.fn(() => {
      broken = false;
    });
    render(
      <ErrorBoundary onRecover={onRecover}>
        <Flaky />
      </ErrorBoundary>,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(onRecover).toHaveBeenCalledTimes(1);
    expect(screen.getByText('tablero')).toBeInTheDocument();
  });

  it('gives way to the new screen when its reset key changes, and not before', () => {
    const screenOf = (path: string, broken: boolean) => (
      <ErrorBoundary resetKey={path}>{broken ? <Thrower error={new Error('e.items.filter is not a function')} /> : <p>{path}</p>}</ErrorBoundary>
    );
    const { rerender } = render(screenOf('/ventas/crear', true));
    expect(screen.getByText('Algo salió mal')).toBeInTheDocument();
    rerender(screenOf('/ventas/crear', false));
    expect(screen.getByText('Algo salió mal')).toBeInTheDocument();
    rerender(screenOf('/', false));
    expect(screen.queryByText('Algo salió mal')).not.toBeInTheDocument();
    expect(screen.getByText('/')).toBeInTheDocument();
  });

  it.each([
    ['an error without message, stack or name', named('', '', ''), 'Ha ocurrido un error inesperado', 'Componente: Desconocido'],
    ['a thrown text', 'se rompió', 'se rompió', 'Componente: Error'],
  ])('shows %s with the fallback texts', async (_case, error, message, component) => {
    render(
      <ErrorBoundary>
        <Thrower error={error} />
      </ErrorBoundary>,
    );
    expect(screen.getByText(message)).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Ver detalles técnicos' }));
    expect(screen.getByText(component)).toBeInTheDocument();
    if (typeof error !== 'string') expect(screen.getByText('No hay stack trace disponible')).toBeInTheDocument();
  });
});

describe('ErrorReportForm', () => {
  const props = { message: 'Falló', pathname: '/ventas' };

  async function openAndFill(fill: { name?: string; email?: string; description?: string }) {
    await userEvent.click(screen.getByRole('button', { name: 'Reportar este error' }));
    expect(screen.getByText('Ayudanos a resolver este problema')).toBeInTheDocument();
    if (fill.name) await userEvent.type(screen.getByLabelText('Tu nombre'), fill.name);
    if (fill.email) await userEvent.type(screen.getByLabelText('Tu email'), fill.email);
    if (fill.description) await userEvent.type(screen.getByLabelText('¿Qué estabas haciendo cuando ocurrió el error?'), fill.description);
  }
  const everything = { name: 'Ana', email: 'ana@example.com', description: 'Cobraba una venta' };

  it('says sending failed, since reports have nowhere to go', async () => {
    render(<ErrorReportForm {...props} />);
    await openAndFill(everything);
    await userEvent.click(screen.getByRole('button', { name: 'Enviar reporte' }));
    expect(await screen.findByText('No se pudo enviar el reporte. Por favor, intentá nuevamente.')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Enviar reporte' })).toBeEnabled();
  });

  it('does not send while a field is empty, and hides the form on "Cancelar"', async () => {
    const send = vi.fn(async () => {});
    render(<ErrorReportForm {...props} send={send} />);
    await openAndFill({ name: 'Ana', email: 'ana@example.com' });
    fireEvent.submit(screen.getByRole('button', { name: 'Enviar reporte' }).closest('form')!);
    expect(send).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole('button', { name: 'Cancelar' }));
    expect(screen.getByRole('button', { name: 'Reportar este error' })).toBeInTheDocument();
  });

  it('shows "Enviando..." while sending and the thanks once a destination accepts the report', async () => {
    let accept = () => {};
    const send = vi.fn(() => new Promise<void>((resolve) => (accept = resolve)));
    render(<ErrorReportForm {...props} stack="at X" name="TypeError" send={send} />);
    await openAndFill(everything);
    await userEvent.click(screen.getByRole('button', { name: 'Enviar reporte' }));
    expect(screen.getByRole('button', { name: 'Enviando...' })).toBeDisabled();
    expect(send).toHaveBeenCalledWith({ ...everything, error: { message: 'Falló', stack: 'at X', name: 'TypeError', pathname: '/ventas' } });
    accept();
    expect(await screen.findByText('Reporte enviado')).toBeInTheDocument();
  });
});
