import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { QueryClientProvider, useQuery } from '@tanstack/react-query';
import { createQueryClient } from '../App';
import { ScreenBoundary } from './ScreenBoundary';

// A screen that trusts its answer: a record without its name throws, as the
// screens the boundary stands for did.
function Brands({ read }: { read: () => Promise<{ name?: string }[]> }) {
  const { data } = useQuery({ queryKey: ['brands'], queryFn: read });
  if (!data) return <p>Cargando</p>;
  return (
    <ul>
      {data.map((brand, index) => (
        <li key={index}>{(brand.name as string).toUpperCase()}</li>
      ))}
    </ul>
  );
}

describe('a screen\'s error boundary', () => {
  beforeEach(() => vi.spyOn(console, 'error').mockImplementation(() => {}));
  afterEach(() => vi.restoreAllMocks());

  function mount(answers: { name?: string }[][], path = '/proveedores/marcas') {
    const client = createQueryClient();
    const read = vi.fn(async () => answers.shift() ?? []);
    const tree = (where: string) => (
      <QueryClientProvider client={client}>
        <ScreenBoundary resetKey={where}>{where === '/' ? <p>Inicio</p> : <Brands read={read} />}</ScreenBoundary>
      </QueryClientProvider>
    );
    const view = render(tree(path));
    return { read, go: (where: string) => view.rerender(tree(where)) };
  }

  it('draws the screen again on "Reintentar", reading afresh instead of the cached answer that broke it', async () => {
    const { read } = mount([[{}], [{ name: 'Arcor' }]]);
    expect(await screen.findByText('Algo salió mal')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(await screen.findByText('ARCOR')).toBeInTheDocument();
    expect(read).toHaveBeenCalledTimes(2);
  });

  it('lets go once the user leaves, and the screen opened again shows the clean answer', async () => {
    const { go, read } = mount([[{}], [{ name: 'Arcor' }]]);
    expect(await screen.findByText('Algo salió mal')).toBeInTheDocument();
    go('/');
    expect(screen.getByText('Inicio')).toBeInTheDocument();
    go('/proveedores/marcas');
    expect(await screen.findByText('ARCOR')).toBeInTheDocument();
    expect(screen.queryByText('Algo salió mal')).not.toBeInTheDocument();
    expect(read).toHaveBeenCalledTimes(2);
  });
});
